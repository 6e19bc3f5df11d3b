/*
 * Builds the matchers' tables one entry per step before the search itself starts. StartTables lays
 * out the grid and sets Tables to the first table and position. From then on PlanNextStep works
 * out the whole next step as a TablePlan from unchanged state, and StepTables applies it to the
 * state, the grid and the step line. The query methods for the coming entry and its reason read
 * the same plan, so they cannot disagree with what the step then writes. When a plan says that
 * nothing is left, StepTables clears the table rows and calls the chosen matcher's start.
 */
#include "matching/table_phase.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "matching/illesztes.h"
#include "text/convert.h"
#include "text/cp1250.h"
#include "text/step_line.h"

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
// Each pseudocode below is tied to its enumeration in this way, so a changed number of lines stops
// the build.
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

/// The step lines of the table phases, one sentence a line, by number.
constexpr auto kLines = cp1250::Text(
    u8"Indítás: next[1] = 0, mert egyetlen betűnek nincs valódi eleje; i = 1 és j = 0.\n"
    u8"P[{1}] = P[{2}] = {3}, így next[{1}] = {2}: a P[1..{1}] leghosszabb valódi eleje, amely a vége is, "
    u8"{2} hosszú.\n"
    u8"P[{1}] = {2} eltér a P[1] = {3} betűtől, és j = 0, így next[{1}] = 0: a P[1..{1}] egyetlen valódi "
    u8"eleje sem vége is.\n"
    u8"P[{1}] = {2} eltér a P[{3}] = {4} betűtől, így j := next[{5}] = {6}: a P[1..{5}] leghosszabb valódi "
    u8"eleje, amely a vége is, {6} hosszú, ezzel folytatjuk.\n"
    u8"Indítás: előbb az utolsó előfordulás tábla épül az ABC betűire, aztán a jó szuffix tábla a minta "
    u8"pozícióira.\n"
    u8"utolsó[{1}] = {2}: {a1} betű utoljára a minta {2}. helyén áll.\n"
    u8"utolsó[{1}] = 0: {a1} betű nem fordul elő a mintában.\n"
    u8"jó[{1}] = 1: az utolsó mintabetűnél még nincs egyező rész, így a jó szuffix egy lépést enged.\n"
    u8"jó[{1}] = {2}: a már egyező P[{3}..{4}] mellé a minta leghosszabb olyan valódi eleje, amely ennek "
    u8"vége, vagy amelynek ez a vége, {5} hosszú, így a lépés {4} - {5} = {2}.\n"
    u8"Indítás: a shift tábla épül, előbb a minta különböző betűire, aztán a mintában nem szereplőkre.\n"
    u8"shift[{1}] = {2}: {a1} betű utoljára a minta {3}. helyén áll, így a lépés m + 1 - {3} = {2}.\n"
    u8"shift[egyéb] = {1}: a mintában nem szereplő betű után a minta a teljes hosszánál eggyel többet, "
    u8"m + 1 = {1} helyet lép.\n"
    u8"Indítás: hp = 0; a minta hash-értéke betűnként épül.\n"
    u8"hp = {1}: az első {2} mintabetű hash-értéke ({3} · 256 + {4}) mod 13 = {1}, ahol {4} {a5} betű kódja.");

/// The lines by number.
enum Said : int32_t {
  kNextStarted = 1, kNextMatched, kNextWithoutBorder, kNextFellBack,
  kBoyerMooreStarted, kLastOccurs, kLastAbsent, kGoodSuffixAtEnd, kGoodSuffixFound,
  kShiftStarted, kShiftOfLetter, kShiftOfOthers,
  kHashStarted, kHashGrown
};
static_assert(PseudocodeLineCount(kLines) == kHashGrown);

// Picks a sentence by its Said number and fills in the values by position, so their order at each
// call has to follow the {n} marks of that sentence.
std::string LineOf(int32_t line, std::initializer_list<LineValue> values) {
  return FillLine(TableLine(kLines, line), values);
}

/// The grid rows of the tables under the text: the letters an entry belongs
/// to, the entries under them, the pattern where an entry points into it.
constexpr int32_t kLetterRow = 2;
constexpr int32_t kEntryRow = 3;
/// Boyer-Moore's and Quick-search's pattern row; Boyer-Moore's good-suffix
/// entries stand under it. Knuth-Morris-Pratt: the pattern against itself,
/// shifted so that the letter compared with stands under the letter compared.
constexpr int32_t kPatternRow = 4;
constexpr int32_t kGoodSuffixRow = 5;
/// Quick-search's column header for the letters the pattern lacks.
constexpr char kOtherLetter = '*';

// One cell to colour, with row and column counted from 1 as PutColor is given them.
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
  // The build position after this step, which StepTables copies into Tables.
  TableBuild After;
  /// The step writes a table entry: Value into the cell (Row, Col).
  bool Entry = false;
  // The number shown in the grid. It can differ from Stored: Quick-search shows the shift but
  // stores the letter's position.
  int32_t Value = 0;
  int32_t Row = 0;
  int32_t Col = 0;
  /// The state's table slot the step sets (kNone: none), and to what.
  TableKind Store = TableKind::kNone;
  // Index into the table named by Store: a length, a pattern position or a letter's code,
  // depending on the table. The pattern hash is a single value and leaves it at 0.
  std::size_t Index = 0;
  int32_t Stored = 0;
  /// The cells to colour, besides the entry's, which shows as a match.
  std::vector<Mark> Marks;
  /// Knuth-Morris-Pratt: the column of the first letter of the pattern's copy
  /// in kPatternRow; 0 leaves the row as it is.
  int32_t CopyAt = 0;
  // Pseudocode lines that the step runs. Slots left at 0 name no line, as the enumerations start
  // at 1.
  std::array<int32_t, 3> Lines{};
  std::string Line;
};

/// The last 1-based position of the letter in the pattern, 0 where absent.
int32_t LastPosition(std::string_view pattern, char letter) {
  // rfind is 0-based while the tables count from 1, which leaves 0 free to mean absent.
  const std::size_t at = pattern.rfind(letter);
  return at == std::string_view::npos ? 0 : static_cast<int32_t>(at + 1);
}

// Common part of the plans that write an entry. It also clears Over, which is true in a default
// plan and would otherwise end the phase.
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
  // The same limit as in ComputeNext, so the steps fill exactly the entries that the matcher's own
  // build fills.
  const int64_t last = std::min<int64_t>(static_cast<int64_t>(p.size()) - 1, TIllesztes::kNextSize);
  const TableBuild& t = s.Tables;
  if (t.I >= last) return {};
  const int32_t q = t.I + 1;
  // The letters P[I + 1] and P[J + 1], read with 0-based indexes.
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
  // Shifts the copy so that P[J + 1] stands in column I + 1, under the letter it is compared with:
  // I = 2 and J = 1 put the copy's first letter in column 2, and its second in column 3.
  plan.CopyAt = t.I - t.J + 1;
  plan.Marks = {{kLetterRow, q, color}, {kPatternRow, q, color}};
  if (equal) {
    plan.Lines = {kNextCompare, kNextMatch};
    plan.Line = LineOf(kNextMatched, {q, t.J + 1, letter});
  } else if (t.J == 0) {
    plan.Lines = {kNextCompare, kNextAtStart, kNextNoBorder};
    plan.Line = LineOf(kNextWithoutBorder, {q, letter, border});
  } else {
    plan.Lines = {kNextCompare, kNextAtStart, kNextFallBack};
    plan.Line = LineOf(kNextFellBack, {q, letter, t.J + 1, border, t.J, plan.After.J});
  }
  return plan;
}

// One alphabet letter per step. An absent letter also gets an entry, 0, but has no pattern cell to
// colour.
TablePlan LastOccurrencePlan(const TIllesztes& s) {
  const TableBuild& t = s.Tables;
  const auto size = static_cast<int32_t>(s.Alphabet.size());
  if (t.I >= size) return {};
  const char letter = s.Alphabet[static_cast<std::size_t>(t.I)];
  const int32_t position = LastPosition(s.Pattern, letter);
  // After the last letter the build passes straight on to the good-suffix table, so Boyer-Moore
  // has two tables in one phase.
  const TableBuild after = t.I + 1 < size ? TableBuild{TableKind::kLastOccurrence, t.I + 1, 0}
                                          : TableBuild{TableKind::kGoodSuffix, 0, 0};
  TablePlan plan = Entry(after, position, kEntryRow, t.I + 1);
  plan.Store = TableKind::kLastOccurrence;
  // The slot is the letter's unsigned code, while the grid column is its place in the alphabet.
  plan.Index = static_cast<unsigned char>(letter);
  plan.Stored = position;
  if (position > 0) plan.Marks = {{kPatternRow, position, TIllesztes::kMatchColor}};
  plan.Lines = {kLastEntry};
  plan.Line = position > 0 ? LineOf(kLastOccurs, {letter, position}) : LineOf(kLastAbsent, {letter});
  return plan;
}

// One pattern position per step, from 1 to m. An empty pattern gives an ended plan at once, so a
// phase that only had alphabet letters to show finishes here.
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
  // Colours P[j + 1..m], the part already matched when position j fails. For j = m the loop runs
  // no round, and the sentence for an empty part is used.
  for (int32_t k = j + 1; k <= m; ++k) plan.Marks.push_back({kPatternRow, k, TIllesztes::kMatchColor});
  plan.Lines = {kGoodSuffixBorder, kGoodSuffixEntry};
  // The border's length is recovered as m - shift: with m = 5 and a shift of 3 the sentence names
  // 2 letters and the subtraction 5 - 2 = 3.
  plan.Line = j == m ? LineOf(kGoodSuffixAtEnd, {m}) : LineOf(kGoodSuffixFound, {j, shift, j + 1, m, m - shift});
  return plan;
}

TablePlan ShiftPlan(const TIllesztes& s) {
  const TableBuild& t = s.Tables;
  const std::string letters = illesztes::DistinctLetters(s.Pattern);
  const auto size = static_cast<int32_t>(letters.size());
  const auto m = static_cast<int32_t>(s.Pattern.size());
  if (t.I > size) return {};
  const TableBuild after{TableKind::kShift, t.I + 1, 0};
  // Nothing is stored for the other letters: their slots in Last were zeroed at the start, and 0
  // already yields m + 1.
  if (t.I == size) {
    TablePlan plan = Entry(after, m + 1, kEntryRow, t.I + 1);
    plan.Lines = {kShiftOther};
    plan.Line = LineOf(kShiftOfOthers, {m + 1});
    return plan;
  }
  const char letter = letters[static_cast<std::size_t>(t.I)];
  const int32_t position = LastPosition(s.Pattern, letter);
  const int32_t shift = m + 1 - position;
  TablePlan plan = Entry(after, shift, kEntryRow, t.I + 1);
  plan.Store = TableKind::kShift;
  plan.Index = static_cast<unsigned char>(letter);
  // The position is stored, not the shift, because QuickSearchShift subtracts Last from m + 1
  // itself; storing the shift would apply the subtraction twice.
  plan.Stored = position;
  plan.Marks = {{kPatternRow, position, TIllesztes::kMatchColor}};
  plan.Lines = {kShiftEntry};
  plan.Line = LineOf(kShiftOfLetter, {letter, shift, position});
  return plan;
}

// Extends the hash by one letter, taking PatternHash as the value for the letters before it. For
// BA the steps show 1 and then (1 · 256 + 65) mod 13 = 9.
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
  // The old hash is passed beside the new one, so that the sentence can show the whole
  // calculation.
  plan.Line = LineOf(kHashGrown, {hash, t.I + 1, s.PatternHash, int32_t{static_cast<unsigned char>(letter)}, letter});
  return plan;
}

// Reads the state through a const reference and changes nothing, so it can be asked any number of
// times before the step is made. With no table being built it returns the default plan, whose Over
// is true.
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

// An algorithm without a table phase here gets an empty text.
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

// Keeps a letter only where its first occurrence is at this very index, so ABA gives AB. The order
// fixes the grid columns: StartTables writes the headers in it and ShiftPlan puts the entries
// under them, so both have to use this function.
std::string illesztes::DistinctLetters(std::string_view pattern) {
  std::string letters;
  for (std::size_t k = 0; k < pattern.size(); ++k) {
    if (pattern.find(pattern[k]) == k) letters += pattern[k];
  }
  return letters;
}

// Prepares the table phase of the chosen algorithm and returns false if there is none to show.
// Each false return comes before anything is written, so the state is then untouched.
bool TIllesztes::StartTables() {
  const auto m = static_cast<int32_t>(Pattern.size());
  switch (Algorithm) {
    case kKnuthMorrisPratt:
      // With fewer than three letters the prefix function's loop never runs.
      if (std::min(m - 1, kNextSize) < 2) return false;
      PutPattern(kLetterRow, 1);
      // next[1] is always 0, so it is shown at once and the build begins at I = 1.
      Next.fill(0);
      PutCellText(kEntryRow, 1, "0");
      // Column 2 is where NextPlan puts the copy for I = 1 and J = 0, so the first comparison is
      // already lined up.
      PutPattern(kPatternRow, 2);
      Tables = {TableKind::kNext, 1, 0};
      ReportLines({kNextInit});
      Say(kLines, kNextStarted, {});
      return true;
    case kBoyerMoore:
      // An empty alphabet alone is not enough to skip the phase, as the good-suffix table can
      // still be built; the phase then starts with that table.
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
      Say(kLines, kBoyerMooreStarted, {});
      return true;
    case kQuickSearch: {
      const std::string letters = illesztes::DistinctLetters(Pattern);
      for (std::size_t k = 0; k < letters.size(); ++k) PutLetter(kLetterRow, static_cast<int64_t>(k) + 1, letters[k]);
      PutLetter(kLetterRow, static_cast<int64_t>(letters.size()) + 1, kOtherLetter);
      PutPattern(kPatternRow, 1);
      // Zero stands for absent, which the entry for the other letters relies on.
      Last.fill(0);
      Tables = {TableKind::kShift, 0, 0};
      ReportLines({kShiftLoop});
      Say(kLines, kShiftStarted, {});
      return true;
    }
    case kRabinKarp:
      if (m == 0) return false;
      PutPattern(kLetterRow, 1);
      // HashPlan grows this value letter by letter, so one left from an earlier run would spoil
      // each entry.
      PatternHash = 0;
      Tables = {TableKind::kPatternHash, 0, 0};
      ReportLines({kHashInit});
      Say(kLines, kHashStarted, {});
      return true;
    default:
      return false;
  }
}

// Applies one plan, or ends the phase. The plan owns its strings and marks, so it stays valid
// while the state it was worked out from is being changed.
void TIllesztes::StepTables() {
  const TablePlan plan = PlanNextStep(*this);
  if (plan.Over) {
    // The rows are cleared before the matcher starts, because Knuth-Morris-Pratt, Quick-search and
    // Rabin-Karp put their first pattern copy into row 2, which held the letters here.
    for (int64_t row = illesztes::kFirstTableRow; row <= illesztes::kLastTableRow; ++row) {
      for (int64_t col = 1; col <= kGridSize; ++col) {
        PutCellText(row, col, "");
        PutColor(row, col, 0);
      }
    }
    // Reset before the start, so that no table is under construction once the search begins.
    Tables = {};
    // The matcher's own start, its line included, as an unticked run makes it.
    (this->*kMatchingAlgorithms[Algorithm].Start)();
    return;
  }
  Tables = plan.After;
  // Hands the old value to history_ before overwriting it; writing the same value again leaves no
  // record.
  const auto set = [this](int32_t& field, int32_t value) {
    if (field == value) return;
    history_.KeepValue(field, field);
    field = value;
  };
  // Both letter tables go into Last, since Boyer-Moore and Quick-search alike keep last positions
  // there.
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
  // Moves the copy: the columns left of its first letter and right of its last one are blanked, so
  // nothing of the previous copy remains. PutCellText skips cells that are already empty.
  if (plan.CopyAt > 0) {
    for (int64_t col = 1; col < plan.CopyAt; ++col) PutCellText(kPatternRow, col, "");
    PutPattern(kPatternRow, plan.CopyAt);
    const int64_t end = int64_t{plan.CopyAt} + PatternLength();
    for (int64_t col = end; col <= kGridSize; ++col) PutCellText(kPatternRow, col, "");
  }
  // The colours show only the current step, so all are cleared first. The entry is coloured last
  // and therefore wins over a mark on the same cell.
  for (int64_t row = illesztes::kFirstTableRow; row <= illesztes::kLastTableRow; ++row) {
    for (int64_t col = 1; col <= kGridSize; ++col) PutColor(row, col, 0);
  }
  for (const Mark& mark : plan.Marks) PutColor(mark.Row, mark.Col, mark.Color);
  if (plan.Entry) PutColor(plan.Row, plan.Col, kMatchColor);
  for (const int32_t line : plan.Lines) ReportLines({line});
  stepLine_ = plan.Line;
}

// The value the coming step will write, or nothing when the run is finished, no table is being
// built, or the step writes no entry, as in a fall-back of the prefix function.
std::optional<int32_t> TIllesztes::NextTableEntry() const {
  if (Finished || !InTablePhase()) return std::nullopt;
  const TablePlan plan = PlanNextStep(*this);
  if (!plan.Entry) return std::nullopt;
  return plan.Value;
}

std::string TIllesztes::NextTableEntryReason() const {
  if (Finished || !InTablePhase()) return "";
  // Not const, so that the sentence can be moved out of the plan instead of copied.
  TablePlan plan = PlanNextStep(*this);
  return plan.Entry ? std::move(plan.Line) : std::string();
}

// Row and column count from 1, and cells outside the grid are ignored, so callers may pass
// patterns longer than the grid. An unchanged text returns early and leaves nothing in history_.
void TIllesztes::PutCellText(int64_t row, int64_t col, std::string_view text) {
  if (row < 1 || row > kGridSize || col < 1 || col > kGridSize) return;
  std::string& written = Cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)].Letter;
  if (written == text) return;
  // Has to come before the assignment, as it records the text about to be replaced.
  history_.KeepString(written);
  written = text;
}

}  // namespace zendolo
