#include "matching/table_phase.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "matching/illesztes.h"
#include "text/article.h"
#include "text/convert.h"
#include "text/cp1250.h"
#include "text/sentence.h"

namespace zendolo {

namespace {

using illesztes::TableBuild;
using illesztes::TableKind;

// The pseudocode of each table phase, and its lines by number.

/// The prefix function as the matcher's next table is computed: i letters
/// read, j of them the current border.
constexpr auto kNextPseudocode = cp1250::Text(
    u8"next[1] := 0; i := 1; j := 0\n"
    u8"amíg i < m - 1\n"
    u8"  ha P[i + 1] = P[j + 1]\n"
    u8"    akkor i := i + 1; j := j + 1; next[i] := j\n"
    u8"  különben ha j = 0\n"
    u8"    akkor i := i + 1; next[i] := 0\n"
    u8"    különben j := next[j]");
enum NextLine : int32_t { kNextInit = 1, kNextLoop, kNextCompare, kNextMatch, kNextAtStart, kNextNoBorder, kNextFallBack };
static_assert(PseudocodeLineCount(kNextPseudocode) == kNextFallBack);

constexpr auto kBoyerMoorePseudocode = cp1250::Text(
    u8"ciklus az ABC minden a betűjére\n"
    u8"  utolsó[a] := a legnagyobb k, amelyre P[k] = a (0, ha nincs ilyen)\n"
    u8"ciklus j := 1-től m-ig\n"
    u8"  k := a legnagyobb k < m, amelyre P[1..k] és P[j + 1..m] közül az egyik a másik vége\n"
    u8"  jó[j] := m - k");
enum BoyerMooreLine : int32_t { kLastLoop = 1, kLastEntry, kGoodSuffixLoop, kGoodSuffixBorder, kGoodSuffixEntry };
static_assert(PseudocodeLineCount(kBoyerMoorePseudocode) == kGoodSuffixEntry);

constexpr auto kShiftPseudocode = cp1250::Text(
    u8"ciklus a minta minden különböző a betűjére, első előfordulásuk sorrendjében\n"
    u8"  shift[a] := m + 1 - (a legnagyobb k, amelyre P[k] = a)\n"
    u8"minden más betűre: shift[egyéb] := m + 1");
enum ShiftLine : int32_t { kShiftLoop = 1, kShiftEntry, kShiftOther };
static_assert(PseudocodeLineCount(kShiftPseudocode) == kShiftOther);

constexpr auto kHashPseudocode = cp1250::Text(
    u8"hp := 0\n"
    u8"ciklus k := 1-től m-ig\n"
    u8"  hp := (hp · 256 + P[k]) mod 13");
enum HashLine : int32_t { kHashInit = 1, kHashLoop, kHashEntry };
static_assert(PseudocodeLineCount(kHashPseudocode) == kHashEntry);

// The line of each kind of table step, its numbers as place holders.

/// %1 = i + 1, %2 = j + 1, %3 the letter.
constexpr auto kNextMatchLine = cp1250::Text(
    u8"P[%1] = P[%2] = %3, így next[%1] = %2: a P[1..%1] leghosszabb valódi eleje, amely a vége is, %2 hosszú.");
/// %1 = i + 1, %2 = P[i + 1], %3 = P[1].
constexpr auto kNextNoBorderLine = cp1250::Text(
    u8"P[%1] = %2 eltér a P[1] = %3 betűtől, és j = 0, így next[%1] = 0: a P[1..%1] egyetlen valódi eleje "
    u8"sem vége is.");
/// %1 = i + 1, %2 = P[i + 1], %3 = j + 1, %4 = P[j + 1], %5 = j, %6 = next[j].
constexpr auto kNextFallBackLine = cp1250::Text(
    u8"P[%1] = %2 eltér a P[%3] = %4 betűtől, így j := next[%5] = %6: a P[1..%5] leghosszabb valódi eleje, "
    u8"amely a vége is, %6 hosszú, ezzel folytatjuk.");
/// %1 the letter, %2 its last position, %3 the article before the letter.
constexpr auto kLastOccurrenceLine =
    cp1250::Text(u8"utolsó[%1] = %2: %3 %1 betű utoljára a minta %2. helyén áll.");
/// %1 the letter, %2 the article before it.
constexpr auto kLastAbsentLine = cp1250::Text(u8"utolsó[%1] = 0: %2 %1 betű nem fordul elő a mintában.");
/// %1 = m.
constexpr auto kGoodSuffixLastLine = cp1250::Text(
    u8"jó[%1] = 1: az utolsó mintabetűnél még nincs egyező rész, így a jó szuffix egy lépést enged.");
/// %1 = j, %2 the shift, %3 = j + 1, %4 = m, %5 the length of the prefix.
constexpr auto kGoodSuffixLine = cp1250::Text(
    u8"jó[%1] = %2: a már egyező P[%3..%4] mellé a minta leghosszabb olyan valódi eleje, amely ennek vége, "
    u8"vagy amelynek ez a vége, %5 hosszú, így a lépés %4 - %5 = %2.");
/// %1 the letter, %2 the shift, %3 the article before the letter, %4 its last position.
constexpr auto kShiftEntryLine = cp1250::Text(
    u8"shift[%1] = %2: %3 %1 betű utoljára a minta %4. helyén áll, így a lépés m + 1 - %4 = %2.");
/// %1 = m + 1.
constexpr auto kShiftOtherLine = cp1250::Text(
    u8"shift[egyéb] = %1: a mintában nem szereplő betű után a minta a teljes hosszánál eggyel többet, "
    u8"m + 1 = %1 helyet lép.");
/// %1 the new hash, %2 = k, %3 the hash before, %4 the letter's byte, %5 the letter, %6 the article before it.
constexpr auto kHashEntryLine = cp1250::Text(
    u8"hp = %1: az első %2 mintabetű hash-értéke (%3 · 256 + %4) mod 13 = %1, ahol %4 %6 %5 betű kódja.");
constexpr auto kTablesReadyLine = cp1250::Text(
    u8"Az előkészítés kész (az Eredmények lista is mutatja), kezdődik az illesztés.");

/// The grid rows of the tables under the text: the letters an entry belongs
/// to, the entries under them, the pattern where an entry points into it.
constexpr int32_t kLetterRow = 2;
constexpr int32_t kEntryRow = 3;
/// Boyer-Moore's and Quick-search's pattern row; Boyer-Moore's good-suffix entries stand under it.
constexpr int32_t kPatternRow = 4;
constexpr int32_t kGoodSuffixRow = 5;
/// Quick-search's column header for the letters the pattern lacks.
constexpr char kOtherLetter = '*';

struct Mark {
  int32_t Row = 0;
  int32_t Col = 0;
  TColor Color = 0;
};

/// What the next step of the table phase does, worked out without changing
/// anything, so that "Tippelj!" can ask for the entry before the step writes it.
struct TablePlan {
  /// Nothing is left to build: the step starts the matcher.
  bool Over = true;
  TableBuild After;
  /// The step writes a table entry: Value into the cell (Row, Col).
  bool Entry = false;
  int32_t Value = 0;
  int32_t Row = 0;
  int32_t Col = 0;
  /// The state's table slot the step sets (kNone: none), and to what.
  TableKind Store = TableKind::kNone;
  std::size_t Index = 0;
  int32_t Stored = 0;
  /// The cells to colour, besides the entry's, which shows as a match.
  std::vector<Mark> Marks;
  std::array<int32_t, 3> Lines{};
  std::string Line;
};

std::string Letter(char c) { return std::string(1, c); }

std::string Number(int64_t value) { return IntToStr(value); }

/// The last 1-based position of the letter in the pattern, 0 where absent.
int32_t LastPosition(std::string_view pattern, char letter) {
  const std::size_t at = pattern.rfind(letter);
  return at == std::string_view::npos ? 0 : static_cast<int32_t>(at + 1);
}

TablePlan Entry(const TableBuild& after, int32_t value, int32_t row, int32_t col) {
  TablePlan plan;
  plan.Over = false;
  plan.After = after;
  plan.Entry = true;
  plan.Value = value;
  plan.Row = row;
  plan.Col = col;
  return plan;
}

TablePlan NextPlan(const TIllesztes& s) {
  const std::string& p = s.Pattern;
  const int64_t last = std::min<int64_t>(static_cast<int64_t>(p.size()) - 1, TIllesztes::kNextSize);
  const TableBuild& t = s.Tables;
  if (t.I >= last) return {};
  const int32_t q = t.I + 1;
  const char letter = p[static_cast<std::size_t>(t.I)];
  const char border = p[static_cast<std::size_t>(t.J)];
  const bool equal = letter == border;
  TablePlan plan;
  if (equal || t.J == 0) {
    const int32_t value = equal ? t.J + 1 : 0;
    plan = Entry({TableKind::kNext, q, value}, value, kEntryRow, q);
    plan.Store = TableKind::kNext;
    plan.Index = static_cast<std::size_t>(q);
    plan.Stored = value;
  } else {
    plan.Over = false;
    plan.After = {TableKind::kNext, t.I, s.Next[static_cast<std::size_t>(t.J)]};
  }
  const TColor color = equal ? TIllesztes::kMatchColor : TIllesztes::kMismatchColor;
  plan.Marks = {{kLetterRow, q, color}, {kLetterRow, t.J + 1, color}};
  if (equal) {
    plan.Lines = {kNextCompare, kNextMatch};
    plan.Line = FillSentence(kNextMatchLine, {Number(q), Number(t.J + 1), Letter(letter)});
  } else if (t.J == 0) {
    plan.Lines = {kNextCompare, kNextAtStart, kNextNoBorder};
    plan.Line = FillSentence(kNextNoBorderLine, {Number(q), Letter(letter), Letter(border)});
  } else {
    plan.Lines = {kNextCompare, kNextAtStart, kNextFallBack};
    plan.Line = FillSentence(kNextFallBackLine, {Number(q), Letter(letter), Number(t.J + 1), Letter(border),
                                                 Number(t.J), Number(plan.After.J)});
  }
  return plan;
}

TablePlan LastOccurrencePlan(const TIllesztes& s) {
  const TableBuild& t = s.Tables;
  const auto size = static_cast<int32_t>(s.Alphabet.size());
  if (t.I >= size) return {};
  const char letter = s.Alphabet[static_cast<std::size_t>(t.I)];
  const int32_t position = LastPosition(s.Pattern, letter);
  const TableBuild after = t.I + 1 < size ? TableBuild{TableKind::kLastOccurrence, t.I + 1, 0}
                                          : TableBuild{TableKind::kGoodSuffix, 0, 0};
  TablePlan plan = Entry(after, position, kEntryRow, t.I + 1);
  plan.Store = TableKind::kLastOccurrence;
  plan.Index = static_cast<unsigned char>(letter);
  plan.Stored = position;
  if (position > 0) plan.Marks = {{kPatternRow, position, TIllesztes::kMatchColor}};
  plan.Lines = {kLastEntry};
  const std::string article(ArticleFor(Letter(letter)));
  plan.Line = position > 0 ? FillSentence(kLastOccurrenceLine, {Letter(letter), Number(position), article})
                           : FillSentence(kLastAbsentLine, {Letter(letter), article});
  return plan;
}

TablePlan GoodSuffixPlan(const TIllesztes& s) {
  const TableBuild& t = s.Tables;
  const auto m = static_cast<int32_t>(s.Pattern.size());
  if (t.I >= m) return {};
  const int32_t j = t.I + 1;
  const int32_t shift = illesztes::GoodSuffixShift(s.Pattern, static_cast<std::size_t>(j));
  TablePlan plan = Entry({TableKind::kGoodSuffix, j, 0}, shift, kGoodSuffixRow, j);
  plan.Store = TableKind::kGoodSuffix;
  plan.Index = static_cast<std::size_t>(j);
  plan.Stored = shift;
  for (int32_t k = j + 1; k <= m; ++k) plan.Marks.push_back({kPatternRow, k, TIllesztes::kMatchColor});
  plan.Lines = {kGoodSuffixBorder, kGoodSuffixEntry};
  plan.Line = j == m ? FillSentence(kGoodSuffixLastLine, {Number(m)})
                     : FillSentence(kGoodSuffixLine, {Number(j), Number(shift), Number(j + 1), Number(m),
                                                      Number(m - shift)});
  return plan;
}

TablePlan ShiftPlan(const TIllesztes& s) {
  const TableBuild& t = s.Tables;
  const std::string letters = illesztes::DistinctLetters(s.Pattern);
  const auto size = static_cast<int32_t>(letters.size());
  const auto m = static_cast<int32_t>(s.Pattern.size());
  if (t.I > size) return {};
  const TableBuild after{TableKind::kShift, t.I + 1, 0};
  if (t.I == size) {
    TablePlan plan = Entry(after, m + 1, kEntryRow, t.I + 1);
    plan.Lines = {kShiftOther};
    plan.Line = FillSentence(kShiftOtherLine, {Number(m + 1)});
    return plan;
  }
  const char letter = letters[static_cast<std::size_t>(t.I)];
  const int32_t position = LastPosition(s.Pattern, letter);
  const int32_t shift = m + 1 - position;
  TablePlan plan = Entry(after, shift, kEntryRow, t.I + 1);
  plan.Store = TableKind::kShift;
  plan.Index = static_cast<unsigned char>(letter);
  plan.Stored = position;
  plan.Marks = {{kPatternRow, position, TIllesztes::kMatchColor}};
  plan.Lines = {kShiftEntry};
  plan.Line = FillSentence(kShiftEntryLine, {Letter(letter), Number(shift), std::string(ArticleFor(Letter(letter))),
                                             Number(position)});
  return plan;
}

TablePlan HashPlan(const TIllesztes& s) {
  const TableBuild& t = s.Tables;
  if (t.I >= static_cast<int32_t>(s.Pattern.size())) return {};
  const char letter = s.Pattern[static_cast<std::size_t>(t.I)];
  const int32_t hash = illesztes::HashStep(s.PatternHash, letter);
  TablePlan plan = Entry({TableKind::kPatternHash, t.I + 1, 0}, hash, kEntryRow, t.I + 1);
  plan.Store = TableKind::kPatternHash;
  plan.Stored = hash;
  plan.Marks = {{kLetterRow, t.I + 1, TIllesztes::kMatchColor}};
  plan.Lines = {kHashLoop, kHashEntry};
  plan.Line = FillSentence(kHashEntryLine, {Number(hash), Number(t.I + 1), Number(s.PatternHash),
                                            Number(static_cast<unsigned char>(letter)), Letter(letter),
                                            std::string(ArticleFor(Letter(letter)))});
  return plan;
}

TablePlan PlanNextStep(const TIllesztes& s) {
  switch (s.Tables.Table) {
    case TableKind::kNext:
      return NextPlan(s);
    case TableKind::kLastOccurrence:
      return LastOccurrencePlan(s);
    case TableKind::kGoodSuffix:
      return GoodSuffixPlan(s);
    case TableKind::kShift:
      return ShiftPlan(s);
    case TableKind::kPatternHash:
      return HashPlan(s);
    case TableKind::kNone:
      break;
  }
  return {};
}

}  // namespace

std::string_view illesztes::TablePseudocode(uint8_t algorithm) {
  switch (algorithm) {
    case TIllesztes::kKnuthMorrisPratt:
      return kNextPseudocode;
    case TIllesztes::kBoyerMoore:
      return kBoyerMoorePseudocode;
    case TIllesztes::kQuickSearch:
      return kShiftPseudocode;
    case TIllesztes::kRabinKarp:
      return kHashPseudocode;
    default:
      return {};
  }
}

std::string illesztes::DistinctLetters(std::string_view pattern) {
  std::string letters;
  for (std::size_t k = 0; k < pattern.size(); ++k) {
    if (pattern.find(pattern[k]) == k) letters += pattern[k];
  }
  return letters;
}

bool TIllesztes::StartTables() {
  const auto m = static_cast<int32_t>(Pattern.size());
  switch (Algorithm) {
    case kKnuthMorrisPratt:
      // With fewer than three letters the prefix function's loop never runs.
      if (std::min(m - 1, kNextSize) < 2) return false;
      PutPattern(kLetterRow, 1);
      Next.fill(0);
      PutCellText(kEntryRow, 1, "0");
      Tables = {TableKind::kNext, 1, 0};
      ReportLines({kNextInit});
      return true;
    case kBoyerMoore:
      if (Alphabet.empty() && m == 0) return false;
      for (std::size_t k = 0; k < Alphabet.size(); ++k) PutLetter(kLetterRow, static_cast<int64_t>(k) + 1, Alphabet[k]);
      PutPattern(kPatternRow, 1);
      Last.fill(0);
      // Sized for the whole run, so that the matcher's start refills it in
      // place; entry 0 is no student's entry (the run stops at an occurrence).
      GoodSuffix.clear();
      if (m > 0) {
        GoodSuffix.assign(static_cast<std::size_t>(m) + 1, 0);
        GoodSuffix[0] = illesztes::GoodSuffixShift(Pattern, 0);
      }
      Tables = {Alphabet.empty() ? TableKind::kGoodSuffix : TableKind::kLastOccurrence, 0, 0};
      ReportLines({Alphabet.empty() ? kGoodSuffixLoop : kLastLoop});
      return true;
    case kQuickSearch: {
      const std::string letters = illesztes::DistinctLetters(Pattern);
      for (std::size_t k = 0; k < letters.size(); ++k) PutLetter(kLetterRow, static_cast<int64_t>(k) + 1, letters[k]);
      PutLetter(kLetterRow, static_cast<int64_t>(letters.size()) + 1, kOtherLetter);
      PutPattern(kPatternRow, 1);
      Last.fill(0);
      Tables = {TableKind::kShift, 0, 0};
      ReportLines({kShiftLoop});
      return true;
    }
    case kRabinKarp:
      if (m == 0) return false;
      PutPattern(kLetterRow, 1);
      PatternHash = 0;
      Tables = {TableKind::kPatternHash, 0, 0};
      ReportLines({kHashInit});
      return true;
    default:
      return false;
  }
}

void TIllesztes::StepTables() {
  const TablePlan plan = PlanNextStep(*this);
  if (plan.Over) {
    for (int64_t row = illesztes::kFirstTableRow; row <= illesztes::kLastTableRow; ++row) {
      for (int64_t col = 1; col <= kGridSize; ++col) {
        PutCellText(row, col, "");
        PutColor(row, col, 0);
      }
    }
    Tables = {};
    (this->*kMatchingAlgorithms[Algorithm].Start)();
    SetStepLine(std::string(kTablesReadyLine));
    return;
  }
  Tables = plan.After;
  const auto set = [this](int32_t& field, int32_t value) {
    if (field == value) return;
    history_.KeepValue(field, field);
    field = value;
  };
  switch (plan.Store) {
    case TableKind::kNext:
      set(Next.at(plan.Index), plan.Stored);
      break;
    case TableKind::kLastOccurrence:
    case TableKind::kShift:
      set(Last.at(plan.Index), plan.Stored);
      break;
    case TableKind::kGoodSuffix:
      set(GoodSuffix.at(plan.Index), plan.Stored);
      break;
    case TableKind::kPatternHash:
      PatternHash = plan.Stored;
      break;
    case TableKind::kNone:
      break;
  }
  if (plan.Entry) PutCellText(plan.Row, plan.Col, IntToStr(plan.Value));
  for (int64_t row = illesztes::kFirstTableRow; row <= illesztes::kLastTableRow; ++row) {
    for (int64_t col = 1; col <= kGridSize; ++col) PutColor(row, col, 0);
  }
  for (const Mark& mark : plan.Marks) PutColor(mark.Row, mark.Col, mark.Color);
  if (plan.Entry) PutColor(plan.Row, plan.Col, kMatchColor);
  for (const int32_t line : plan.Lines) ReportLines({line});
  SetStepLine(plan.Line);
}

std::optional<int32_t> TIllesztes::NextTableEntry() const {
  if (Finished || !InTablePhase()) return std::nullopt;
  const TablePlan plan = PlanNextStep(*this);
  if (!plan.Entry) return std::nullopt;
  return plan.Value;
}

std::string TIllesztes::NextTableEntryReason() const {
  if (Finished || !InTablePhase()) return "";
  TablePlan plan = PlanNextStep(*this);
  return plan.Entry ? std::move(plan.Line) : std::string();
}

void TIllesztes::PutCellText(int64_t row, int64_t col, std::string_view text) {
  if (row < 1 || row > kGridSize || col < 1 || col > kGridSize) return;
  std::string& written = Cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)].Letter;
  if (written == text) return;
  history_.KeepString(written);
  written = text;
}

void TIllesztes::SetStepLine(std::string line) {
  if (stepLine_ == line) return;
  history_.KeepString(stepLine_);
  stepLine_ = std::move(line);
}

}  // namespace zendolo
