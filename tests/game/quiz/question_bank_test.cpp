// SPDX-License-Identifier: GPL-2.0-or-later
// The question bank: its texts against every rule the game's questions keep,
// the loading of the bank and the answer key by quarter.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/quiz/question_bank.h"

namespace lexibravo {
namespace {

// The answer key, kept apart from the texts because the bank itself marks no
// right answer: per question the key word as its text writes it in capitals
// (for the six questions that ask for a word instead, that word) and the right
// answer, which must stand where CorrectAnswerFor puts it.
struct KeyRow {
  // Question number 1..100; the first test asserts it equals the row's position plus one.
  int index;
  // Compared with the question's single capital phrase, or, when the question has no capitals,
  // with its right answer.
  std::string_view key_word;
  // Compared with the answer in the slot CorrectAnswerFor names for this index.
  std::string_view right_answer;
};

// Row i − 1 belongs to question i, which TakeCensus relies on when it passes kAnswerKey[index −
// 1].
constexpr KeyRow kAnswerKey[] = {
    {1, "ACRIMONIOUS", "Angry and bitter"},
    {2, "Debilitate", "Debilitate"},
    {3, "INCANDESCENT", "Glowing with intense heat"},
    {4, "MONOLITHIC", "Massive, uniform and rigid"},
    {5, "Exacerbate", "Exacerbate"},
    {6, "Faux pas", "Faux pas"},
    {7, "MALADROIT", "Clumsy and unskillful"},
    {8, "VICARIOUS", "Felt through another person's experience"},
    {9, "CASTIGATED", "Criticized severely"},
    {10, "REGIMEN", "A prescribed course or routine"},
    {11, "DECORUM", "Proper and dignified conduct"},
    {12, "MALAPROPISMS", "Comical misuses of similar-sounding words"},
    {13, "FILCHING", "Stealing"},
    {14, "PUMMELED", "Struck repeatedly with the fists"},
    {15, "IRREFRAGABLE", "Impossible to refute"},
    {16, "EULOGY", "A speech praising someone who has died"},
    {17, "BELLICOSITY", "Eagerness to fight"},
    {18, "GAFFES", "Social blunders"},
    {19, "HYPERBOLE", "Deliberate exaggeration"},
    {20, "INGENUOUS", "Innocent and trusting"},
    {21, "PALADIN", "A heroic champion of a cause"},
    {22, "LOGOMACHY", "A dispute about words"},
    {23, "QUERULOUSNESS", "A tendency to complain"},
    {24, "PARAMETERS", "Limits that define its scope"},
    {25, "GECKO", "A small lizard"},
    {26, "BELEAGUERED", "Beset with difficulties"},
    {27, "LUDICROUS", "Farcical"},
    {28, "JUXTAPOSED", "Placed side by side for contrast"},
    {29, "NEBULOUS", "Vague and ill-defined"},
    {30, "PARADIGM", "A model or framework of ideas"},
    {31, "RAISON D'ETRE", "Reason for being"},
    {32, "NEPOTISM", "Favoritism shown to relatives"},
    {33, "SERENDIPITY", "Finding good things by happy chance"},
    {34, "EGREGIOUS", "Outstandingly bad"},
    {35, "QUID PRO QUO", "A favor given in return for something"},
    {36, "ABERRANT", "Departing from the normal"},
    {37, "RACONTEUR", "A skilled teller of stories"},
    {38, "CALLOUS", "Cruelly insensitive"},
    {39, "OROTUND", "Pompous and grand in style"},
    {40, "WRITHED", "Twisted and squirmed"},
    {41, "GAMUT", "The complete range"},
    {42, "INFINITESIMAL", "Extremely small"},
    {43, "PANACHE", "Flamboyant confidence"},
    {44, "BURGEON", "Grow rapidly"},
    {45, "CARPING", "Petty fault-finding"},
    {46, "RIBALD", "Vulgar and coarsely funny"},
    {47, "BESMIRCH", "Stain or sully"},
    {48, "FORTUITOUS", "Happening by chance"},
    {49, "INANE", "Silly and meaningless"},
    {50, "JOCULAR", "Fond of joking"},
    {51, "CACOPHONY", "A harsh mixture of sounds"},
    {52, "GARRULOUS", "Excessively talkative"},
    {53, "MELLIFLUOUS", "Sweetly smooth and flowing"},
    {54, "Forbear", "Forbear"},
    {55, "PAUCITY", "Scarcity"},
    {56, "Non sequitur", "Non sequitur"},
    {57, "VERBOSITY", "Use of more words than needed"},
    {58, "AGAPE", "Open-mouthed with wonder"},
    {59, "ZUCCHETTO", "A small skullcap"},
    {60, "SALUBRIOUS", "Good for the health"},
    {61, "FOREBODINGS", "Feelings that something bad will happen"},
    {62, "UXORIOUS", "Excessively fond of his wife"},
    {63, "ESPOUSE", "Adopt and support"},
    {64, "LEVIATHAN", "Something enormous"},
    {65, "UNMITIGATED", "Complete and absolute"},
    {66, "INTRANSIGENT", "Unwilling to compromise"},
    {67, "PALINDROMES", "Level and rotor"},
    {68, "QUAGMIRE", "Morass"},
    {69, "ADAMANT", "Firm and unshakable"},
    {70, "BANE", "Cause of great trouble"},
    {71, "PRETENTIOUS", "Affectedly trying to impress"},
    {72, "CENTAUR", "Half man and half horse"},
    {73, "ACCOSTED", "Boldly approached and addressed"},
    {74, "BIBLIOPHILES", "Lovers and collectors of books"},
    {75, "VIGNETTE", "A brief, vivid description"},
    {76, "EBULLIENT", "Cheerful and full of energy"},
    {77, "HARBINGER", "A sign of what is coming"},
    {78, "MENDACIOUS", "Deliberately untruthful"},
    {79, "Fatuous", "Fatuous"},
    {80, "A PROPOS", "Suited to the occasion"},
    {81, "OBSEQUIOUS", "Too eager to please or obey"},
    {82, "SAVOIR FAIRE", "Skill in handling social situations"},
    {83, "CROUTONS", "Small cubes of toasted bread"},
    {84, "TACITURN", "Reserved and saying little"},
    {85, "CAPACIOUS", "Roomy and spacious"},
    {86, "GADFLY", "A persistent critic who provokes others"},
    {87, "SEDULOUS", "Diligent and persevering"},
    {88, "APOCRYPHAL", "Of doubtful truth"},
    {89, "COGENT", "Clear, logical and convincing"},
    {90, "VIVIPAROUS", "A dolphin"},
    {91, "COALESCE", "The small protest groups began to coalesce into a single movement."},
    {92, "PRETERNATURAL", "Beyond what is natural"},
    {93, "EFFUSIVE", "Unrestrained and gushing"},
    {94, "TETHER", "A rope or chain that limits movement"},
    {95, "JEJUNE", "Naive and simplistic"},
    {96, "TSUNAMI", "A huge sea wave"},
    {97, "MANDIBLE", "The lower jawbone"},
    {98, "EPITOME", "A perfect example"},
    {99, "EXTENUATE", "Lessen seriousness of by providing a partial excuse"},
    {100, "FOIBLES", "Minor flaws of character"},
};

// Every countable rule of the bank; each collects what breaks it or, for the
// rules that fix a number, what it counts.
enum class Rule {
  // Its entries name the question and which line or answer was empty.
  kEmptyLine1OrAnswer,
  kLine1Of75,
  kAnswerOf69,
  kTwoLine1To25,
  kTwoLine26To50,
  kTwoLine51To75,
  kTwoLine76To100,
  kTwoLine,
  kNote1To25,
  kNote26To50,
  kNote51To75,
  kNote76To100,
  kNote,
  kComparableNote,
  kSimilarWordNote,
  kSimilarWordsNote,
  // A note opening with none of the three fixed forms' words.
  kFreeNote,
  // A note that opens like a fixed form but fails HasNoteForm.
  kMalformedNote,
  kFreeNoteEnding,
  kOneCapitalPhrase,
  kNoCapitals,
  kSeveralCapitalPhrases,
  kCapitalsInAnswer,
  kKeyWordOffKey,
  kRightAnswerOffKey,
  kForeignWord,
  kForeignWordNotOnLine2,
  kUnfinishedDefinition,
  kBlankToFill,
  kSentenceQuestion,
  kMixedAnswerEndings,
  kSentenceWithoutFullStop,
  kSentenceFirstNotLongest,
  kAnswerWithoutCapital,
  kRepeatedAnswerInQuestion,
  kAnswerInTwoQuestions,
  kAnswerInMoreQuestions,
  kNote22NamesGame,
  kCircumflexInNote,
  // Any byte below 0x20 or above 0x7E, except 0x88 inside a note.
  kOtherByte,
  // Not a rule: the number of rules, sizing Census and the expectation table.
  kCount
};

using Census = std::array<std::vector<std::string>, static_cast<std::size_t>(Rule::kCount)>;

// Each rule keeps every place found, so a failing count can print them all.
void Record(Census& census, Rule rule, std::string what) {
  census[static_cast<std::size_t>(rule)].push_back(std::move(what));
}

// ASCII only; any byte above 0x7F is neither upper, lower nor a letter.
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsLetter(char c) { return IsUpper(c) || IsLower(c); }

// The words in capitals, joined into phrases. A word counts when its letters
// are all upper-case and there are at least two of them, so "I" or "A" opening
// a sentence is ordinary text; a lone capital letter belongs to a phrase only
// beside such a word ("A PROPOS"). Punctuation after a word ends its phrase.
std::vector<std::string> CapitalPhrases(std::string_view text) {
  std::vector<std::string> phrases;
  std::string run;
  bool run_has_word = false;
  auto close_run = [&] {
    if (run_has_word) phrases.push_back(run);
    run.clear();
    run_has_word = false;
  };
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Words split on single spaces; two spaces in a row give an empty word, which has no letters
    // and closes the run.
    std::size_t end = text.find(' ', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(pos, end - pos);
    pos = end + 1;
    std::size_t first = 0;
    while (first < word.size() && !IsLetter(word[first])) ++first;
    std::size_t last = word.size();
    while (last > first && !IsLetter(word[last - 1])) --last;
    const std::string_view core = word.substr(first, last - first);
    int letters = 0;
    bool lower = false;
    for (char c : core) {
      letters += IsLetter(c) ? 1 : 0;
      lower = lower || IsLower(c);
    }
    // A word with any lower-case letter, or with no letters at all, ends the current phrase and
    // joins nothing.
    if (letters == 0 || lower) {
      close_run();
      continue;
    }
    if (first > 0) close_run();
    if (!run.empty()) run += ' ';
    run += core;
    // A lone capital never makes a phrase by itself: in "A bit" the run "A" is dropped when "bit"
    // closes it, while in "A PROPOS." the word PROPOS sets the flag and keeps it.
    run_has_word = run_has_word || letters >= 2;
    // Trailing punctuation closes the phrase, so "D'ETRE," ends "RAISON D'ETRE" at its comma;
    // marks inside the core, such as the apostrophe, stay in the phrase.
    if (last < word.size()) close_run();
  }
  // Flushes a phrase that runs to the end of the text.
  close_run();
  return phrases;
}

bool EndsSentence(std::string_view text) {
  // Empty text never ends a sentence.
  return !text.empty() && (text.back() == '.' || text.back() == '!');
}

// An answer closed by any mark that ends a sentence, so one sentence answer
// ending otherwise than its fellows still counts among them.
bool EndsAnswerSentence(std::string_view text) { return EndsSentence(text) || text.ends_with('?'); }

// True when text is the prefix, then `words` words in capitals joined by
// " and ", then a full stop.
bool HasNoteForm(std::string_view text, std::string_view prefix, int words) {
  // For "A similar word is RACKET." with one word: prefix and full stop are cut, RACKET is six
  // capitals, nothing is left over, so it passes.
  if (!text.starts_with(prefix) || !text.ends_with('.')) return false;
  text = text.substr(prefix.size(), text.size() - prefix.size() - 1);
  for (int w = 0; w < words; ++w) {
    if (w > 0) {
      // Only the exact separator " and " is accepted; a comma or any other joining word fails.
      if (!text.starts_with(" and ")) return false;
      text.remove_prefix(5);
    }
    std::size_t letters = 0;
    while (letters < text.size() && IsUpper(text[letters])) ++letters;
    // Letters stop at the first non-capital, so a word with an apostrophe or hyphen leaves text
    // behind and the form fails.
    if (letters == 0) return false;
    text.remove_prefix(letters);
  }
  return text.empty();
}

void CountNote(Census& census, int index, std::string_view note) {
  const std::string where = std::to_string(index);
  // "Comparable word" also matches the start of "Comparable words", so the exact forms must be
  // tried before the malformed test.
  if (HasNoteForm(note, "Comparable words are ", 2)) {
    Record(census, Rule::kComparableNote, where);
  } else if (HasNoteForm(note, "A similar word is ", 1)) {
    Record(census, Rule::kSimilarWordNote, where);
  } else if (HasNoteForm(note, "Similar words are ", 2)) {
    Record(census, Rule::kSimilarWordsNote, where);
  } else if (note.starts_with("Comparable word") || note.starts_with("A similar word") ||
             note.starts_with("Similar word")) {
    Record(census, Rule::kMalformedNote, where);
  } else {
    Record(census, Rule::kFreeNote, where);
    // Only free notes are checked for . or !; the fixed forms already require a full stop.
    if (!EndsSentence(note)) Record(census, Rule::kFreeNoteEnding, where);
  }
}

void CountBytes(Census& census, int index, std::string_view text, bool is_note) {
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // 0x88 is accepted in notes only; the same byte in a line or an answer falls to kOtherByte.
    if (byte == 0x88 && is_note) {
      Record(census, Rule::kCircumflexInNote, std::to_string(index));
    } else if (byte < 0x20 || byte > 0x7E) {
      // Each offending byte records the question once, so one text can add several entries.
      Record(census, Rule::kOtherByte, std::to_string(index));
    }
  }
}

void CountQuestion(Census& census, int index, const QuestionEntry& entry, const KeyRow& key) {
  const std::string where = std::to_string(index);
  // Zero-based quarter for the two per-quarter tables: 1..25 give 0, 26..50 give 1, 100 gives 3.
  const int quarter = (index - 1) / 25;
  constexpr Rule kTwoLineByQuarter[] = {Rule::kTwoLine1To25, Rule::kTwoLine26To50, Rule::kTwoLine51To75,
                                        Rule::kTwoLine76To100};
  constexpr Rule kNoteByQuarter[] = {Rule::kNote1To25, Rule::kNote26To50, Rule::kNote51To75,
                                     Rule::kNote76To100};

  if (entry.line1.empty()) Record(census, Rule::kEmptyLine1OrAnswer, where + " line 1");
  if (entry.line1.size() == 75) Record(census, Rule::kLine1Of75, where);
  if (!entry.line2.empty()) {
    Record(census, kTwoLineByQuarter[quarter], where);
    Record(census, Rule::kTwoLine, where);
  }
  if (!entry.note.empty()) {
    Record(census, kNoteByQuarter[quarter], where);
    Record(census, Rule::kNote, where);
    CountNote(census, index, entry.note);
  }
  if (index == 22 && entry.note.find("LEXIBRAVO") != std::string_view::npos) {
    Record(census, Rule::kNote22NamesGame, where);
  }
  CountBytes(census, index, entry.line1, false);
  CountBytes(census, index, entry.line2, false);
  CountBytes(census, index, entry.note, true);

  // CorrectAnswerFor is 1-based and answers 0-based: question 51 gives 3, slot 2.
  const std::size_t right = static_cast<std::size_t>(CorrectAnswerFor(static_cast<std::int16_t>(index)) - 1);
  if (entry.answers[right] != key.right_answer) Record(census, Rule::kRightAnswerOffKey, where);
  int sentences = 0;
  for (std::size_t a = 0; a < 4; ++a) {
    const std::string_view answer = entry.answers[a];
    const std::string which = where + " answer " + std::to_string(a + 1);
    if (answer.empty()) Record(census, Rule::kEmptyLine1OrAnswer, which);
    if (answer.size() == 69) Record(census, Rule::kAnswerOf69, which);
    // Emptiness is tested first so front() is only read on a non-empty answer.
    if (answer.empty() || !IsUpper(answer.front())) Record(census, Rule::kAnswerWithoutCapital, which);
    // Lone capitals such as a leading "A" do not count; only a phrase CapitalPhrases returns does.
    if (!CapitalPhrases(answer).empty()) Record(census, Rule::kCapitalsInAnswer, which);
    CountBytes(census, index, answer, false);
    // '?' counts here, so an answer ending in a question mark still makes four sentences, and the
    // full-stop rule below then reports it.
    sentences += EndsAnswerSentence(answer) ? 1 : 0;
    for (std::size_t b = 0; b < a; ++b) {
      // Compares only with earlier answers, so two equal answers add one entry and three equal
      // answers add three.
      if (entry.answers[b] == answer) Record(census, Rule::kRepeatedAnswerInQuestion, which);
    }
  }
  // Four sentence answers make a sentence question, one to three are mixed, and none is an
  // ordinary question.
  if (sentences == 4) {
    Record(census, Rule::kSentenceQuestion, where);
    for (std::size_t a = 0; a < 4; ++a) {
      if (!entry.answers[a].ends_with('.')) {
        Record(census, Rule::kSentenceWithoutFullStop, where + " answer " + std::to_string(a + 1));
      }
    }
    for (std::size_t a = 1; a < 4; ++a) {
      // The first answer must be strictly longer than each other; every answer as long or longer
      // adds an entry.
      if (entry.answers[a].size() >= entry.answers[0].size()) {
        Record(census, Rule::kSentenceFirstNotLongest, where);
      }
    }
  } else if (sentences != 0) {
    Record(census, Rule::kMixedAnswerEndings, where);
  }

  std::string question(entry.line1);
  if (!entry.line2.empty()) question += ' ' + std::string(entry.line2);
  const std::vector<std::string> phrases = CapitalPhrases(question);
  if (phrases.size() == 1) {
    Record(census, Rule::kOneCapitalPhrase, where);
    if (phrases[0] != key.key_word) Record(census, Rule::kKeyWordOffKey, where + " " + phrases[0]);
  } else if (phrases.empty()) {
    // A question without capitals asks for its key word, the right answer.
    Record(census, Rule::kNoCapitals, where);
    // For these questions kAnswerKey gives the same text twice, as question 2's "Debilitate" does.
    if (entry.answers[right] != key.key_word) Record(census, Rule::kKeyWordOffKey, where);
  } else {
    Record(census, Rule::kSeveralCapitalPhrases, where);
  }
  if (entry.line1 == "Foreign word, match the definition:") {
    Record(census, Rule::kForeignWord, where);
    const std::vector<std::string> foreign = CapitalPhrases(entry.line2);
    if (foreign.size() != 1 || foreign[0] != key.key_word) {
      Record(census, Rule::kForeignWordNotOnLine2, where);
    }
  }
  const std::string_view last_line = entry.line2.empty() ? entry.line1 : entry.line2;
  // Only the question's last line is tested for a trailing "...".
  if (last_line.ends_with("...")) Record(census, Rule::kUnfinishedDefinition, where);
  if (question.find("___") != std::string::npos) Record(census, Rule::kBlankToFill, where);
}

// CountQuestion applies the per-question rules; the map then gathers, per answer text, the
// distinct questions using it. The set ignores repeats within one question, which
// kRepeatedAnswerInQuestion reports instead, and the string_view keys point into bank, which
// outlives the map.
Census TakeCensus(const std::array<QuestionEntry, kBankSize>& bank) {
  Census census;
  std::map<std::string_view, std::set<int>> questions_by_answer;
  for (int index = 1; index <= kBankSize; ++index) {
    const QuestionEntry& entry = bank[static_cast<std::size_t>(index - 1)];
    CountQuestion(census, index, entry, kAnswerKey[index - 1]);
    for (std::string_view answer : entry.answers) questions_by_answer[answer].insert(index);
  }
  for (const auto& [answer, questions] : questions_by_answer) {
    // One entry per answer text, not per question, so the expected 7 counts texts each shared by
    // exactly two questions.
    if (questions.size() == 2) Record(census, Rule::kAnswerInTwoQuestions, std::string(answer));
    if (questions.size() > 2) Record(census, Rule::kAnswerInMoreQuestions, std::string(answer));
  }
  return census;
}

std::string Join(const std::vector<std::string>& items) {
  std::string joined;
  for (const std::string& item : items) joined += (joined.empty() ? "" : ", ") + item;
  return joined;
}

TEST(QuestionTexts, KeepEveryRuleOfTheBank) {
  // An answer key of the wrong length fails at compile time, before any row is indexed.
  static_assert(std::size(kAnswerKey) == kBankSize);
  // ASSERT stops at the first misplaced row, since every later lookup by index would compare the
  // wrong rows.
  for (int i = 0; i < kBankSize; ++i) ASSERT_EQ(kAnswerKey[i].index, i + 1) << "answer key out of order";

  struct Expectation {
    Rule rule;
    std::string_view what;
    std::size_t count;
  };
  // The totals agree: 13 + 14 + 15 + 9 = 51 two-line questions, 16 + 14 + 15 + 17 = 62 notes split
  // 26 + 22 + 3 + 11, and 94 + 6 = 100 questions by their capitals.
  const Expectation kExpected[] = {
      {Rule::kEmptyLine1OrAnswer, "empty line 1 or answer", 0},
      {Rule::kLine1Of75, "line 1 of exactly 75 characters", 1},
      {Rule::kAnswerOf69, "answer of exactly 69 characters", 1},
      {Rule::kTwoLine1To25, "two-line questions in 1..25", 13},
      {Rule::kTwoLine26To50, "two-line questions in 26..50", 14},
      {Rule::kTwoLine51To75, "two-line questions in 51..75", 15},
      {Rule::kTwoLine76To100, "two-line questions in 76..100", 9},
      {Rule::kTwoLine, "two-line questions", 51},
      {Rule::kNote1To25, "notes in 1..25", 16},
      {Rule::kNote26To50, "notes in 26..50", 14},
      {Rule::kNote51To75, "notes in 51..75", 15},
      {Rule::kNote76To100, "notes in 76..100", 17},
      {Rule::kNote, "notes", 62},
      {Rule::kComparableNote, "\"Comparable words are X and Y.\" notes", 26},
      {Rule::kSimilarWordNote, "\"A similar word is X.\" notes", 22},
      {Rule::kSimilarWordsNote, "\"Similar words are X and Y.\" notes", 3},
      {Rule::kFreeNote, "free notes", 11},
      {Rule::kMalformedNote, "similar or comparable notes out of form", 0},
      {Rule::kFreeNoteEnding, "free notes not ending in . or !", 0},
      {Rule::kOneCapitalPhrase, "questions with one word or phrase in capitals", 94},
      {Rule::kNoCapitals, "questions with no capitals", 6},
      {Rule::kSeveralCapitalPhrases, "questions with several words or phrases in capitals", 0},
      {Rule::kCapitalsInAnswer, "answers with a word in capitals", 0},
      {Rule::kKeyWordOffKey, "key words other than the answer key's", 0},
      {Rule::kRightAnswerOffKey, "right answers other than the answer key's", 0},
      {Rule::kForeignWord, "\"Foreign word, match the definition:\" questions", 2},
      {Rule::kForeignWordNotOnLine2, "foreign-word questions without their phrase on line 2", 0},
      {Rule::kUnfinishedDefinition, "unfinished definitions ending in ...", 3},
      {Rule::kBlankToFill, "sentences with a blank", 3},
      {Rule::kSentenceQuestion, "questions answered by four sentences", 1},
      {Rule::kMixedAnswerEndings, "questions where some answers end in . ! or ?", 0},
      {Rule::kSentenceWithoutFullStop, "sentence answers not ending in a full stop", 0},
      {Rule::kSentenceFirstNotLongest, "sentence answers as long as the first", 0},
      {Rule::kAnswerWithoutCapital, "answers not starting with a capital", 0},
      {Rule::kRepeatedAnswerInQuestion, "answers repeated within a question", 0},
      {Rule::kAnswerInTwoQuestions, "answer texts in exactly two questions", 7},
      {Rule::kAnswerInMoreQuestions, "answer texts in three questions or more", 0},
      {Rule::kNote22NamesGame, "question 22's note naming LEXIBRAVO", 1},
      {Rule::kCircumflexInNote, "e circumflex bytes (0x88) in notes", 1},
      {Rule::kOtherByte, "other bytes outside printable ASCII", 0},
  };
  static_assert(std::size(kExpected) == static_cast<std::size_t>(Rule::kCount),
                "one expectation per rule");

  const Census census = TakeCensus(kQuestionEntries);
  for (std::size_t i = 0; i < std::size(kExpected); ++i) {
    const Expectation& expected = kExpected[i];
    // The table must follow the enum's order, since census is read by position.
    ASSERT_EQ(static_cast<std::size_t>(expected.rule), i) << "out of rule order: " << expected.what;
    const std::vector<std::string>& found = census[i];
    // EXPECT rather than ASSERT, so every rule's count and places are reported in one run.
    EXPECT_EQ(found.size(), expected.count) << expected.what << ": " << Join(found);
  }
}

// The shortest and the longest texts of one kind, with the first place each
// length was found.
struct LengthSpan {
  // Starts at the largest size_t so the first text taken always becomes the shortest.
  std::size_t shortest = std::numeric_limits<std::size_t>::max();
  std::size_t longest = 0;
  std::string shortest_at;
  std::string longest_at;

  void Take(std::string_view text, const std::string& where) {
    // Strict comparisons keep the first place a length was met; later ties leave it.
    if (text.size() < shortest) {
      shortest = text.size();
      shortest_at = where;
    }
    if (text.size() > longest) {
      longest = text.size();
      longest_at = where;
    }
  }
};

enum class TextKind { kLine1, kLine2, kAnswer, kNote, kCount };

// Line 2 and the note are measured only where a question has them; line 1 and
// the answers everywhere, so an empty one would be the shortest.
std::array<LengthSpan, static_cast<std::size_t>(TextKind::kCount)> MeasureBank(
    const std::array<QuestionEntry, kBankSize>& bank) {
  std::array<LengthSpan, static_cast<std::size_t>(TextKind::kCount)> spans;
  auto span = [&spans](TextKind kind) -> LengthSpan& { return spans[static_cast<std::size_t>(kind)]; };
  for (int index = 1; index <= kBankSize; ++index) {
    const QuestionEntry& entry = bank[static_cast<std::size_t>(index - 1)];
    const std::string where = std::to_string(index);
    span(TextKind::kLine1).Take(entry.line1, where);
    if (!entry.line2.empty()) span(TextKind::kLine2).Take(entry.line2, where);
    for (std::size_t a = 0; a < 4; ++a) {
      span(TextKind::kAnswer).Take(entry.answers[a], where + " answer " + std::to_string(a + 1));
    }
    if (!entry.note.empty()) span(TextKind::kNote).Take(entry.note, where);
  }
  return spans;
}

TEST(QuestionTexts, LengthsReachExactlyTheirExtremes) {
  struct Case {
    TextKind kind;
    std::string_view what;
    std::size_t shortest;
    std::size_t longest;
  };
  // 75 and 69 are the lengths the census test expects exactly one text each to reach.
  constexpr Case kCases[] = {
      {TextKind::kLine1, "line 1", 18, 75},
      {TextKind::kLine2, "line 2", 8, 57},
      {TextKind::kAnswer, "answer", 4, 69},
      {TextKind::kNote, "note", 24, 71},
  };
  static_assert(std::size(kCases) == static_cast<std::size_t>(TextKind::kCount), "one case per kind of text");

  const auto spans = MeasureBank(kQuestionEntries);
  for (const Case& c : kCases) {
    const LengthSpan& span = spans[static_cast<std::size_t>(c.kind)];
    EXPECT_EQ(span.shortest, c.shortest) << "shortest " << c.what << ", first at " << span.shortest_at;
    EXPECT_EQ(span.longest, c.longest) << "longest " << c.what << ", first at " << span.longest_at;
  }
}

TEST(QuestionTexts, CapitalPhrasesIgnoreLoneCapitalsAndJoinPhrases) {
  struct Case {
    std::string_view text;
    std::vector<std::string> phrases;
  };
  const Case kCases[] = {
      {"I sat next to a GARRULOUS stranger.", {"GARRULOUS"}},
      {"A remark quite A PROPOS.", {"A PROPOS"}},
      {"Her RAISON D'ETRE, and QUID PRO QUO", {"RAISON D'ETRE", "QUID PRO QUO"}},
      {"Remained INTRANSIGENT, A bit", {"INTRANSIGENT"}},
      {"No capitals at all, A or I", {}},
  };
  for (const Case& c : kCases) EXPECT_EQ(CapitalPhrases(c.text), c.phrases) << c.text;
}

// Each test gets its own freshly allocated bank.
class LoadQuestionBankTest : public ::testing::Test {
 protected:
  // Stale text everywhere, so a field that loading leaves alone shows.
  void SetUp() override {
    // Fills indices 1..kBankSize, the same 1-based slots the loading test reads back.
    for (int i = 1; i <= kBankSize; ++i) {
      bank_->QuestionText[i][1] = "stale line 1";
      bank_->QuestionText[i][2] = "stale line 2";
      for (int a = 1; a <= 4; ++a) bank_->AnswerText[i][a] = "stale answer";
      bank_->NoteText[i] = "stale note";
    }
  }
  std::unique_ptr<QuestionBank> bank_ = std::make_unique<QuestionBank>();
};

TEST_F(LoadQuestionBankTest, PutsEachEntryWholeAtItsIndexAndClearsWhatItLacks) {
  LoadQuestionBank(*bank_);
  int one_line = 0;
  int without_note = 0;
  int lines_of_75 = 0;
  int answers_of_69 = 0;
  for (int i = 1; i <= kBankSize; ++i) {
    const QuestionEntry& entry = kQuestionEntries[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(bank_->QuestionText[i][1].View(), entry.line1) << i;
    EXPECT_EQ(bank_->QuestionText[i][2].View(), entry.line2) << i;
    for (int a = 1; a <= 4; ++a) {
      const std::string_view answer = entry.answers[static_cast<std::size_t>(a - 1)];
      EXPECT_EQ(bank_->AnswerText[i][a].View(), answer) << i << " answer " << a;
      answers_of_69 += bank_->AnswerText[i][a].Length() == 69 ? 1 : 0;
    }
    EXPECT_EQ(bank_->NoteText[i].View(), entry.note) << i;
    one_line += bank_->QuestionText[i][2].Empty() ? 1 : 0;
    without_note += bank_->NoteText[i].Empty() ? 1 : 0;
    lines_of_75 += bank_->QuestionText[i][1].Length() == 75 ? 1 : 0;
  }
  // 49 = 100 − 51 two-line questions, and 38 = 100 − 62 notes, as in the census.
  EXPECT_EQ(one_line, 49);
  EXPECT_EQ(without_note, 38);
  EXPECT_EQ(lines_of_75, 1);
  EXPECT_EQ(answers_of_69, 1);
}

TEST(CorrectAnswerFor, FollowsTheQuarterOfTheIndex) {
  struct Case {
    std::int16_t index;
    std::int16_t answer;
  };
  // Each quarter's first and last index; the pairs fit (index − 1) / 25 + 1, so 25 gives 1 and 26
  // gives 2.
  constexpr Case kCases[] = {{1, 1}, {25, 1}, {26, 2}, {50, 2}, {51, 3}, {75, 3}, {76, 4}, {100, 4}};
  for (const Case& c : kCases) EXPECT_EQ(CorrectAnswerFor(c.index), c.answer) << c.index;
}

}  // namespace
}  // namespace lexibravo
