// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

namespace platform::terminal {
namespace {

using namespace std::chrono_literals;
using Clock = KeyDecoder::Clock;

// Ch builds a plain character key and Ext an extended key from a scan code, both narrowed to one
// byte.
KeyEvent Ch(int c) { return KeyEvent::Char(static_cast<std::uint8_t>(c)); }
KeyEvent Ext(int scan_code) { return KeyEvent::Extended(static_cast<std::uint8_t>(scan_code)); }

// Drain calls NextKey until it returns nothing, so it collects every key decoded so far, in order.
std::vector<KeyEvent> Drain(KeyDecoder& decoder) {
  std::vector<KeyEvent> keys;
  while (auto key = decoder.NextKey()) keys.push_back(*key);
  return keys;
}

// A case holds the input bytes, the keys they must decode to, and whether they must note a break.
struct Case {
  const char* name;
  std::string bytes;
  std::vector<KeyEvent> keys;
  bool breaks = false;
};

// The cases cover plain and control bytes, several terminals' escape dialects, UTF-8 mapped to
// code page 437, reported keys and terminal replies. Input that names no key must decode to
// nothing, not to stray characters. Strings are split where a hex escape would otherwise swallow
// the next letter, as in "\x1b" "a".
const Case kCases[] = {
    {"printable", "aZ1 ~", {Ch('a'), Ch('Z'), Ch('1'), Ch(' '), Ch('~')}},
    {"enter is 13, ctrl-j is 10", "\r\n", {Ch(13), Ch(10)}},
    {"backspace as DEL or BS", "\x7f\b", {Ch(8), Ch(8)}},
    {"tab", "\t", {Ch(9)}},
    {"ctrl-c is an ordinary character", "\x03", {Ch(3)}},
    {"ctrl letters", "\x01\x1a", {Ch(1), Ch(26)}},
    {"ctrl-space reads as the PC's 0 3", std::string(1, '\0'), {Ext(3)}},
    {"break chord", "\x1c", {}, true},
    {"break chord among keys", "a\x1c" "b", {Ch('a'), Ch('b')}, true},
    {"arrows, normal mode", "\x1b[A\x1b[B\x1b[D\x1b[C", {Ext(72), Ext(80), Ext(75), Ext(77)}},
    {"arrows, application mode", "\x1bOA\x1bOB\x1bOD\x1bOC", {Ext(72), Ext(80), Ext(75), Ext(77)}},
    {"modified arrow", "\x1b[1;5A\x1b[1;2D", {Ext(72), Ext(75)}},
    {"home and end, every dialect", "\x1b[H\x1bOH\x1b[1~\x1b[7~\x1b[F\x1bOF\x1b[4~\x1b[8~",
     {Ext(71), Ext(71), Ext(71), Ext(71), Ext(79), Ext(79), Ext(79), Ext(79)}},
    {"editing keys", "\x1b[5~\x1b[6~\x1b[2~\x1b[3~", {Ext(73), Ext(81), Ext(82), Ext(83)}},
    {"F1 in four dialects", "\x1bOP\x1b[11~\x1b[[A\x1b[1;2P", {Ext(59), Ext(59), Ext(59), Ext(59)}},
    {"F2-F4", "\x1bOQ\x1bOR\x1bOS", {Ext(60), Ext(61), Ext(62)}},
    {"F5-F10", "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
     {Ext(63), Ext(64), Ext(65), Ext(66), Ext(67), Ext(68)}},
    {"Linux console F5", "\x1b[[E", {Ext(63)}},
    {"F11 and F12", "\x1b[23~\x1b[24~", {Ext(133), Ext(134)}},
    {"shift-tab", "\x1b[Z", {Ext(15)}},
    {"alt letters", "\x1bx\x1bQ\x1b" "a", {Ext(45), Ext(16), Ext(30)}},
    {"alt digits", "\x1b" "1\x1b" "0\x1b=", {Ext(120), Ext(129), Ext(131)}},
    {"alt with a symbol has no key", "\x1b.", {}},
    {"escape twice", "\x1b\x1b[A", {Ch(27), Ext(72)}},
    {"escape before a control", "\x1b\r", {Ch(27), Ch(13)}},
    {"keypad in application mode", "\x1bOq\x1bOM\x1bOk", {Ch('1'), Ch(13), Ch('+')}},
    {"a sequence and a character", "\x1b[Ax", {Ext(72), Ch('x')}},
    {"a broken sequence gives its control back", "\x1b[1\x03", {Ch(3)}},
    {"unknown and foreign sequences vanish", "\x1b[200~\x1b[?1;2c\x1b[<0;3;4M\x1b[99~\x1b[I", {}},
    {"accented letters in UTF-8", "\xc3\xa9\xc3\x9f\xc3\x91", {Ch(130), Ch(225), Ch(165)}},
    {"box drawing typed", "\xe2\x94\x82", {Ch(179)}},
    {"no code page 437 glyph: ignored", "\xe2\x82\xac" "a", {Ch('a')}},
    {"broken UTF-8 drops only the broken character", "\xc3" "a", {Ch('a')}},
    {"malformed UTF-8 is no character", "\xc0\xa9\xed\xa0\x80" "b", {Ch('b')}},  // overlong ©, a surrogate
    {"stray continuation byte dropped", "\x80" "b", {Ch('b')}},
    {"reported keys with ctrl", "\x1b[97;5u\x1b[27u\x1b[233u", {Ch(1), Ch(27), Ch(130)}},
    {"reported alt letter", "\x1b[120;3u", {Ext(45)}},
    {"reported ctrl-backslash is the break chord", "\x1b[92;5u", {}, true},
    {"reported ctrl-break", "\x1b[57362;5u", {}, true},
    {"reported pause alone is no break", "\x1b[57362u", {}},
    {"modifyOtherKeys", "\x1b[27;5;99~\x1b[27;3;120~", {Ch(3), Ext(45)}},
    {"the keyboard protocol's answer is no key", "a\x1b[?1ub", {Ch('a'), Ch('b')}},
    {"an over-long sequence is dropped whole", "\x1b[" + std::string(200, '1') + ";5Ax", {Ch('x')}},
    {"an over-long sequence cut by a control", "\x1b[" + std::string(100, ';') + "\r", {Ch(13)}},
    // What terminals send on their own or on another program's request.
    {"OSC reply ended by BEL", "\x1b]11;rgb:0000/0000/0000\x07" "a", {Ch('a')}},
    {"OSC reply ended by ESC backslash", "\x1b]10;rgb:ffff/ffff/ffff\x1b\\" "b", {Ch('b')}},
    {"DECRQSS cursor style reply", "\x1bP1$r2 q\x1b\\", {}},
    {"XTGETTCAP reply", "\x1bP1+r636f6c6f7273=323536\x1b\\", {}},
    {"APC reply", "\x1b_Gi=1;OK\x1b\\" "c", {Ch('c')}},
    {"a long control string, dropped whole", "\x1bP" + std::string(5000, 'q') + "\x1b\\" "d", {Ch('d')}},
    {"an Escape cuts a control string short", "\x1b]0;title\x1b[A", {Ext(72)}},
    {"X10 mouse report", "\x1b[M w!" "e", {Ch('e')}},
    {"cursor position report", "\x1b[12;40R" "f", {Ch('f')}},
};

class KeyDecoderCases : public ::testing::TestWithParam<Case> {};

// Every case is decoded twice: once fed whole, and once a byte at a time with the same timestamp.
// Decoding therefore may not depend on how reads split the input. Since time never moves and
// Settle is never called, each expected key must follow from the bytes alone.
TEST_P(KeyDecoderCases, DecodesAllAtOnceAndByteByByte) {
  const Case& c = GetParam();
  const Clock::time_point now{};
  KeyDecoder whole(25ms, true);
  whole.Feed(c.bytes, now);
  EXPECT_EQ(Drain(whole), c.keys);
  EXPECT_EQ(whole.BreakSeen(), c.breaks);

  KeyDecoder split(25ms, true);
  for (char byte : c.bytes) split.Feed(std::string(1, byte), now);
  EXPECT_EQ(Drain(split), c.keys);
  EXPECT_EQ(split.BreakSeen(), c.breaks);
}

// KeyReportsAnswered turns true only on the keyboard protocol's own answer. A device attributes
// reply followed by a reported key leaves it false.
TEST(KeyDecoderTest, NoticesTheKeyboardProtocolsAnswer) {
  KeyDecoder decoder(25ms, true);
  decoder.Feed("\x1b[?0u", Clock::time_point{});  // no enhancement on yet
  EXPECT_TRUE(decoder.KeyReportsAnswered());
  KeyDecoder other(25ms, true);
  other.Feed("\x1b[?1;2c\x1b[97u", Clock::time_point{});  // device attributes and a reported key
  EXPECT_FALSE(other.KeyReportsAnswered());
}

// Case names become test names, with every non-alphanumeric character turned into an underscore so
// gtest accepts them.
INSTANTIATE_TEST_SUITE_P(Terminal, KeyDecoderCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& ch : name) {
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

// The decoder settles a pending Escape 25 ms after it was fed. t0_ sits 1 s past the clock's
// epoch.
class KeyDecoderTiming : public ::testing::Test {
 protected:
  KeyDecoder decoder_{25ms, true};
  Clock::time_point t0_ = Clock::time_point{} + 1s;
};

// A lone Escape sets a deadline of feed time plus 25 ms. Settling 1 ms early keeps it pending;
// settling exactly at the deadline releases it as character 27 and clears the deadline.
TEST_F(KeyDecoderTiming, LoneEscapeWaitsForTheDelay) {
  EXPECT_FALSE(decoder_.SettleDeadline());
  decoder_.Feed("\x1b", t0_);
  EXPECT_EQ(decoder_.SettleDeadline(), t0_ + 25ms);
  decoder_.Settle(t0_ + 24ms);
  EXPECT_FALSE(decoder_.HasKey());
  decoder_.Settle(t0_ + 25ms);
  EXPECT_EQ(Drain(decoder_), std::vector<KeyEvent>{Ch(27)});
  EXPECT_FALSE(decoder_.SettleDeadline());
}

// The deadline is counted from the Escape's feed time. Bytes fed before Settle runs still join the
// sequence, even when stamped well past the deadline, here at 100 ms.
TEST_F(KeyDecoderTiming, BytesReadBeforeSettlingContinueTheSequence) {
  decoder_.Feed("\x1b", t0_);
  decoder_.Feed("[1;5", t0_ + 5ms);
  decoder_.Feed("A", t0_ + 100ms);  // they waited in the terminal, not at the keyboard
  decoder_.Settle(t0_ + 100ms);
  EXPECT_EQ(Drain(decoder_), std::vector<KeyEvent>{Ext(72)});
}

// Once settled, the Escape is a key on its own, so the bytes after it are plain characters.
TEST_F(KeyDecoderTiming, EscapeSettledBeforeTheNextKeyStandsAlone) {
  decoder_.Feed("\x1b", t0_);
  decoder_.Settle(t0_ + 30ms);
  decoder_.Feed("[A", t0_ + 40ms);
  EXPECT_EQ(Drain(decoder_), (std::vector<KeyEvent>{Ch(27), Ch('['), Ch('A')}));
}

// A settled ESC P or ESC X, which could begin a control string, becomes an Alt key. A control
// string cut off after more bytes is dropped when settled and does not swallow later keys.
TEST_F(KeyDecoderTiming, AltWithPOrXIsAKeyOnceNothingFollows) {
  decoder_.Feed("\x1bP", t0_);
  decoder_.Settle(t0_ + 25ms);
  decoder_.Feed("\x1bX", t0_ + 50ms);
  decoder_.Settle(t0_ + 75ms);
  decoder_.Feed("q", t0_ + 100ms);  // and the keys after them are keys again
  EXPECT_EQ(Drain(decoder_), (std::vector<KeyEvent>{Ext(25), Ext(45), Ch('q')}));
  decoder_.Feed("\x1bP1$r", t0_);  // a reply cut off: nothing of it, then keys
  decoder_.Settle(t0_ + 25ms);
  decoder_.Feed("y", t0_ + 30ms);
  EXPECT_EQ(Drain(decoder_), std::vector<KeyEvent>{Ch('y')});
}

// A mouse report still missing its bytes gets the same 25 ms deadline. Once settled it is dropped,
// and what follows decodes normally.
TEST_F(KeyDecoderTiming, AMouseReportCutShortLeavesTheKeysAfterIt) {
  decoder_.Feed("\x1b[M ", t0_);
  EXPECT_EQ(decoder_.SettleDeadline(), t0_ + 25ms);
  decoder_.Settle(t0_ + 25ms);
  decoder_.Feed("x\x1b[A", t0_ + 30ms);
  EXPECT_EQ(Drain(decoder_), (std::vector<KeyEvent>{Ch('x'), Ext(72)}));
}

// An unfinished ESC O settles as an Alt key. An unfinished ESC [ settles to nothing, which leaves
// the later 'A' a plain character.
TEST_F(KeyDecoderTiming, UnfinishedSequencesSettle) {
  decoder_.Feed("\x1bO", t0_);
  decoder_.Settle(t0_ + 25ms);
  EXPECT_EQ(Drain(decoder_), std::vector<KeyEvent>{Ext(24)});  // Alt+O
  decoder_.Feed("\x1b[", t0_);
  decoder_.Settle(t0_ + 25ms);
  decoder_.Feed("A", t0_ + 30ms);
  EXPECT_EQ(Drain(decoder_), std::vector<KeyEvent>{Ch('A')});
}

// With utf8 false the decoder converts through the C library's LC_CTYPE, here C.UTF-8. A character
// split across two Feed calls still decodes, and a character without a code page 437 glyph gives
// no key.
TEST(KeyDecoderLocale, NonUtf8PathDecodesWithTheLocale) {
  const std::string saved = std::setlocale(LC_CTYPE, nullptr);
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  KeyDecoder decoder(25ms, false);
  decoder.Feed("\xc3", {});
  decoder.Feed("\xa9x\xe2\x82\xac", {});
  EXPECT_EQ(Drain(decoder), (std::vector<KeyEvent>{Ch(130), Ch('x')}));
  // A character cut short by an escape sequence or by a letter is dropped, while the input that
  // cut it still decodes.
  decoder.Feed("\xc3\x1b[A\xc3y", {});  // a character broken by a sequence, then by a letter
  EXPECT_EQ(Drain(decoder), (std::vector<KeyEvent>{Ext(72), Ch('y')}));
  std::setlocale(LC_CTYPE, saved.c_str());
}

// A locale whose multibyte characters hold ASCII bytes inside them, built
// for the test (glibc finds it through LOCPATH).
TEST(KeyDecoderLocale, Gb18030CharactersAreReadWhole) {
  // The locale is built once into gtest's temporary directory and reused when already there. If
  // localedef is missing or fails, the test is skipped rather than failed.
  const std::string folder = ::testing::TempDir() + "lexi-locales";
  if (std::system(("test -d " + folder + "/C.GB18030 || { mkdir -p " + folder + " && localedef -i C -f GB18030 " +
                   folder + "/C.GB18030; } >/dev/null 2>&1")
                      .c_str()) != 0) {
    GTEST_SKIP() << "localedef cannot build a GB18030 locale here";
  }
  const std::string saved = std::setlocale(LC_CTYPE, nullptr);
  // LOCPATH must be set before setlocale so glibc searches the built folder.
  setenv("LOCPATH", folder.c_str(), 1);
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.GB18030"), nullptr);
  KeyDecoder decoder(25ms, false);
  // Two characters with no PC glyph whose second bytes read 'Q' and 'Y', a
  // two-byte e acute, a four-byte sharp s with digits inside, then a key.
  decoder.Feed("\x81Q\x81Y\xa8\xa6\x81\x30\x89\x38" "a", {});
  // Only the e acute and the sharp s have code page 437 glyphs. The ASCII bytes inside the
  // multibyte characters must not come out as keys.
  EXPECT_EQ(Drain(decoder), (std::vector<KeyEvent>{Ch(130), Ch(225), Ch('a')}));
  std::setlocale(LC_CTYPE, saved.c_str());
  unsetenv("LOCPATH");
}

}  // namespace
}  // namespace platform::terminal
