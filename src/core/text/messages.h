#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/cp1250.h"

/// Every Hungarian text of the core, once, as Windows-1250 bytes.
namespace zendolo::msg {

// Containers.
inline constexpr auto kEmptyQueue = cp1250::Text(u8"Üres sorból akart törölni");
inline constexpr auto kEmptyStack = cp1250::Text(u8"A verem ures!");

// Graph editing.
inline constexpr auto kDuplicateLabel = cp1250::Text(u8"Már van ilyen címkéjű csúcs!");
inline constexpr auto kDeleteNil = cp1250::Text(u8"NIL pointert adott meg csúcstörlésre!");
inline constexpr auto kDeleteFromEmpty = cp1250::Text(u8"Üres gráfból szeretne csúcsot törölni!");
inline constexpr auto kNoSuchVertex = cp1250::Text(u8"Nincs ilyen csúcs a gráfban!");
inline constexpr auto kArcExists = cp1250::Text(u8"Már van ilyen él!");
inline constexpr auto kNoSuchArc = cp1250::Text(u8"Nem létezik ilyen él a gráfban!");
inline constexpr auto kNoSuchVertices = cp1250::Text(u8"Nem létezik ilyen csúcs(ok) a gráfban!");
inline constexpr auto kUndirectedLoop = cp1250::Text(u8"Iranyítatlan gráf esetén nincs hurokél!");
inline constexpr auto kDirectedLoop = cp1250::Text(u8"Még nincs nincs hurokél!");

// Example files.
inline constexpr auto kExampleLineMissing = cp1250::Text(u8"A példafájl négy sora közül valamelyik hiányzik.");
inline constexpr auto kExampleNoMatcher = cp1250::Text(u8"A példafájl első sora nem mintaillesztő algoritmus neve.");

// Algorithm engine.
inline constexpr auto kNoStartVertex = cp1250::Text(u8"Nem adott meg startcsúcsot!");
inline constexpr auto kDagNeedsDirected = cp1250::Text(u8"A DAG irnyított gráf");
inline constexpr auto kDHeading = cp1250::Text(u8"d tömb tartalma iterációnként");
inline constexpr auto kPiHeading = cp1250::Text(u8"Pi tömb tartalma iterációnként");
inline constexpr auto kDMatrixHeading = cp1250::Text(u8"D Mátrix tartalma");
inline constexpr auto kPiMatrixHeading = cp1250::Text(u8"Pi Mátrix tartalma");
inline constexpr auto kNegativeCycle = cp1250::Text(u8"Negatív kör!");

// The graph window's algorithm list, in list order.
inline constexpr auto kItemBfs = cp1250::Text(u8"Szélességi bejárás");
inline constexpr auto kItemDijkstra = cp1250::Text(u8"Dijkstra");
inline constexpr auto kItemBellmanFord = cp1250::Text(u8"Bellman-Ford");
inline constexpr auto kItemFloyd = cp1250::Text(u8"Floyd");
inline constexpr auto kItemPrim = cp1250::Text(u8"Prim");
inline constexpr auto kItemKruskal = cp1250::Text(u8"Kruskal");
inline constexpr auto kItemDfs = cp1250::Text(u8"Mélységi bejárás");
inline constexpr auto kItemTopologicalOrder =
    cp1250::Text(u8"DAG topologikus rendezése mélységi bejárással");
inline constexpr auto kItemStrongComponents =
    cp1250::Text(u8"MEK meghatározása mélységi bejárással");

// Two-pass depth-first algorithms.
inline constexpr auto kFirstPass1 = cp1250::Text(u8"Első menetben");
inline constexpr auto kFirstPass2 = cp1250::Text(u8"mélységi bejárással bejárjuk.");
inline constexpr auto kFirstPass3 = cp1250::Text(u8"Mikor befejeztünk egy csúcsot,");
inline constexpr auto kFirstPass4 = cp1250::Text(u8"berakjuk a 2. verembe");
inline constexpr auto kDagCheck1 = cp1250::Text(u8"Menet közben a");
inline constexpr auto kDagCheck2 = cp1250::Text(u8"DAG tulajdonságot");
inline constexpr auto kDagCheck3 = cp1250::Text(u8"ellenőrizzük!");
inline constexpr auto kNotDag = cp1250::Text(u8"NEM DAG!!!");
inline constexpr auto kEnd = cp1250::Text(u8"Vége!");
inline constexpr auto kDag = cp1250::Text(u8"DAG");
inline constexpr auto kOrder = cp1250::Text(u8"A sorrend:");
inline constexpr auto kOrderFromStack2 = cp1250::Text(u8"(a 2. verem kiírva)");
inline constexpr auto kSecondPass1 = cp1250::Text(u8"A 2. verem sorrendjébe");
inline constexpr auto kSecondPass2 = cp1250::Text(u8"újra bejárjuk");
inline constexpr auto kSecondPass3 = cp1250::Text(u8"a transzponált gráfot");
inline constexpr auto kColouring1 = cp1250::Text(u8"Az így keletkezett");
inline constexpr auto kColouring2 = cp1250::Text(u8"mélységi fa mentén");
inline constexpr auto kColouring3 = cp1250::Text(u8"található csúcsokat");
inline constexpr auto kColouring4 = cp1250::Text(u8"színezzük azonos");
inline constexpr auto kColouring5 = cp1250::Text(u8"színüre.");

// Pattern matching.
inline constexpr auto kAlphabetError =
    cp1250::Text(u8"Az ABC-nek egyedinek kell lennie, a szöveg és a minta csak ABC betükből állhat.");
// The algorithm names: the window's list items and the first result line of a run.
inline constexpr auto kBruteForceTitle = cp1250::Text(u8"Brute-Force");
inline constexpr auto kKnuthMorrisPrattTitle = cp1250::Text(u8"Knuth-Morris-Pratt");
inline constexpr auto kBoyerMooreTitle = cp1250::Text(u8"Boyer-Moore");
inline constexpr auto kQuickSearchTitle = cp1250::Text(u8"Quick-search");
inline constexpr auto kRabinKarpTitle = cp1250::Text(u8"Rabin-Karp");
inline constexpr auto kNextTable = cp1250::Text(u8"Next tömb tartalma: ");
inline constexpr auto kLastOccurrenceTable = cp1250::Text(u8"Utolsó előfordulás tábla: ");
inline constexpr auto kGoodSuffixTable = cp1250::Text(u8"Jó szuffix tábla: ");
inline constexpr auto kShiftTable = cp1250::Text(u8"Shift tábla: ");
/// The Quick-search shift of every letter the pattern lacks, followed by the value.
inline constexpr auto kOtherLetters = cp1250::Text(u8"egyéb=");
inline constexpr auto kPatternHash = cp1250::Text(u8"A minta hash-értéke: ");
/// A Rabin-Karp alignment whose hash differs: kHashShift, the shift, kHashValue, the hash.
inline constexpr auto kHashShift = cp1250::Text(u8"Eltolás ");
inline constexpr auto kHashValue = cp1250::Text(u8": hash ");
inline constexpr auto kHashComparisons = cp1250::Text(u8"A hash-összehasonlítások száma: ");
inline constexpr auto kComparisons = cp1250::Text(u8"Az összehasonlítások száma: ");
// The results file's heading lines, followed by the edit's text.
inline constexpr auto kTextHeading = cp1250::Text(u8"Szöveg: ");
inline constexpr auto kPatternHeading = cp1250::Text(u8"Minta: ");

/// The most of a text that a message quotes: a message box lays out a long
/// text for seconds, and the start of it says enough.
inline constexpr std::size_t kQuotedLength = 40;
inline constexpr auto kQuoteCut = cp1250::Text(u8"…");

/// "'text' is not a valid integer value", the text kept byte for byte up to
/// kQuotedLength characters, a longer one cut there and marked with "…".
inline std::string NotAnInteger(std::string_view text) {
  std::string message(1, '\'');
  message.append(text.substr(0, kQuotedLength));
  if (text.size() > kQuotedLength) message.append(kQuoteCut);
  message.append("' is not a valid integer value");
  return message;
}

/// The input/output error of a file operation.
inline std::string FileError(std::string_view what, std::string_view fileName) {
  return std::string(what) + " '" + std::string(fileName) + "'";
}

// File input and output, followed by the file name (FileError).
inline constexpr auto kFileCannotOpen = cp1250::Text(u8"A fájl nem nyitható meg:");
inline constexpr auto kFileCannotRead = cp1250::Text(u8"A fájl nem olvasható:");
inline constexpr auto kFileCannotWrite = cp1250::Text(u8"A fájl nem írható:");

// "Tippelj!": the questions, the answers and the score.
inline constexpr auto kAskVertex = cp1250::Text(u8"Melyik csúcs következik?");
inline constexpr auto kAskEdge = cp1250::Text(u8"Melyik él következik, és bekerül-e a fába?");
inline constexpr auto kAskShift = cp1250::Text(u8"Mennyi lesz az új eltolás?");
inline constexpr auto kAskTableEntry = cp1250::Text(u8"Mennyi lesz a tábla következő eleme?");
/// Between the two labels of the edge chosen so far, and after them.
inline constexpr auto kChosenEdge = cp1250::Text(u8"A választott él: ");
inline constexpr auto kEdgeDash = cp1250::Text(u8"–");
inline constexpr auto kChosenEdgeJoins = cp1250::Text(u8". Bekerül a fába?");
/// After the label of the right vertex, and of the right edge; the reason follows.
inline constexpr auto kVertexComesNext = cp1250::Text(u8" csúcs következik: ");
inline constexpr auto kEdgeComesNext = cp1250::Text(u8" él következik: ");
inline constexpr auto kGuessRight = cp1250::Text(u8"Helyes!");
/// Before the reason of the right answer.
inline constexpr auto kGuessWrong = cp1250::Text(u8"Nem jó. ");
/// Before the right guesses, between them and the questions asked.
inline constexpr auto kScore = cp1250::Text(u8"Helyes tippek: ");
inline constexpr auto kScoreOf = cp1250::Text(u8" / ");

}  // namespace zendolo::msg
