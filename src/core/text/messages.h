#pragma once

#include <string>
#include <string_view>

#include "text/cp1250.h"

/// Every Hungarian text of the core, once, as Windows-1250 bytes.
namespace zendolo::msg {

// Containers.
inline constexpr auto kEmptyQueue = W(u8"Üres sorból akart törölni");
inline constexpr auto kEmptyStack = W(u8"A verem ures!");

// Graph editing.
inline constexpr auto kDuplicateLabel = W(u8"Már van ilyen címkéjű csúcs!");
inline constexpr auto kDeleteNil = W(u8"NIL pointert adott meg csúcstörlésre!");
inline constexpr auto kDeleteFromEmpty = W(u8"Üres gráfból szeretne csúcsot törölni!");
inline constexpr auto kNoSuchVertex = W(u8"Nincs ilyen csúcs a gráfban!");
inline constexpr auto kArcExists = W(u8"Már van ilyen él!");
inline constexpr auto kNoSuchArc = W(u8"Nem létezik ilyen él a gráfban!");
inline constexpr auto kNoSuchVertices = W(u8"Nem létezik ilyen csúcs(ok) a gráfban!");
inline constexpr auto kUndirectedLoop = W(u8"Iranyítatlan gráf esetén nincs hurokél!");
inline constexpr auto kDirectedLoop = W(u8"Még nincs nincs hurokél!");

// Algorithm engine.
inline constexpr auto kNoStartVertex = W(u8"Nem adott meg startcsúcsot!");
inline constexpr auto kDagNeedsDirected = W(u8"A DAG irnyított gráf");
inline constexpr auto kDHeading = W(u8"d tömb tartalma iterációnként");
inline constexpr auto kPiHeading = W(u8"Pi tömb tartalma iterációnként");
inline constexpr auto kDMatrixHeading = W(u8"D Mátrix tartalma");
inline constexpr auto kPiMatrixHeading = W(u8"Pi Mátrix tartalma");

// Two-pass depth-first algorithms.
inline constexpr auto kFirstPass1 = W(u8"Első menetben");
inline constexpr auto kFirstPass2 = W(u8"mélységi bejárással bejárjuk.");
inline constexpr auto kFirstPass3 = W(u8"Mikor befejeztünk egy csúcsot,");
inline constexpr auto kFirstPass4 = W(u8"berakjuk a 2. verembe");
inline constexpr auto kDagCheck1 = W(u8"Menet közben a");
inline constexpr auto kDagCheck2 = W(u8"DAG tulajdonságot");
inline constexpr auto kDagCheck3 = W(u8"ellenőrizzük!");
inline constexpr auto kNotDag = W(u8"NEM DAG!!!");
inline constexpr auto kEnd = W(u8"Vége!");
inline constexpr auto kDag = W(u8"DAG");
inline constexpr auto kOrder = W(u8"A sorrend:");
inline constexpr auto kOrderFromStack2 = W(u8"(a 2. verem kiírva)");
inline constexpr auto kSecondPass1 = W(u8"A 2. verem sorrendjébe");
inline constexpr auto kSecondPass2 = W(u8"újra bejárjuk");
inline constexpr auto kSecondPass3 = W(u8"a transzponált gráfot");
inline constexpr auto kColouring1 = W(u8"Az így keletkezett");
inline constexpr auto kColouring2 = W(u8"mélységi fa mentén");
inline constexpr auto kColouring3 = W(u8"található csúcsokat");
inline constexpr auto kColouring4 = W(u8"színezzük azonos");
inline constexpr auto kColouring5 = W(u8"színüre.");

// Pattern matching.
inline constexpr auto kAlphabetError =
    W(u8"Az ABC-nek egyedinek kell lennie, a szöveg és a minta csak ABC betükből állhat.");
inline constexpr auto kBruteForce = W(u8"Brute-Force");
inline constexpr auto kKnuthMorrisPratt = W(u8"Knuth-Morris-Pratt");
inline constexpr auto kNextTable = W(u8"Next tömb tartalma: ");
inline constexpr auto kComparisons = W(u8"Az összehasonlítások száma: ");

/// "'text' is not a valid integer value", the text kept byte for byte.
inline std::string NotAnInteger(std::string_view text) {
  std::string message(1, '\'');
  message.append(text).append("' is not a valid integer value");
  return message;
}

/// The input/output error of a file operation.
inline std::string FileError(std::string_view what, std::string_view fileName) {
  return std::string(what) + " '" + std::string(fileName) + "'";
}

// File input and output, followed by the file name (FileError).
inline constexpr auto kFileCannotOpen = W(u8"A fájl nem nyitható meg:");
inline constexpr auto kFileCannotRead = W(u8"A fájl nem olvasható:");
inline constexpr auto kFileCannotWrite = W(u8"A fájl nem írható:");

}  // namespace zendolo::msg
