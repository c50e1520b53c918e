// SPDX-License-Identifier: MIT
// The tape in its edit control: lines, the scroll counters, scroll
// requests, the Edit commands and a full tape.
#include "ui/calculator/tape.h"

#include "support/calc_fixture.h"

namespace zelk::test {
namespace {

using TapeTest = CalcTest;

// Each 'u' adds a line. The loop starts at 1 and so presses 17 times, which with the opening line
// makes 18 and leaves the thumb at 0. After that the position is the line count less 18: 19 lines
// give 1, 20 give 2.
TEST_F(TapeTest, ThumbMovesFromTheNineteenthLine) {
  for (int i = 1; i < 18; ++i) press("u");
  EXPECT_EQ(fe.tape().maxThumbPos(), 18);
  EXPECT_EQ(fe.tape().currThumbPos(), 0);
  press("u");
  EXPECT_EQ(fe.tape().currThumbPos(), 1);
  EXPECT_EQ(fe.scrollBar().pos(), 1);
  press("u");
  EXPECT_EQ(fe.tape().currThumbPos(), 2);
  // The range starts at 0, so 20 lines end it at 19.
  EXPECT_EQ(fe.scrollBar().rangeMax(), 19);
}

// Six lines are fewer than the 18 a page moves, so thumb and text must both stay at the top.
TEST_F(TapeTest, PageDownNeedsMoreThanAPage) {
  for (int i = 0; i < 5; ++i) press("u");
  fe.tape().scroll(ScrollRequest::PageDown, 0);
  EXPECT_EQ(fe.tape().currThumbPos(), 0);
  EXPECT_EQ(fe.edit().firstVisibleLine(), 0);
}

TEST_F(TapeTest, ScrollRequestsMoveThumbAndText) {
  for (int i = 0; i < 40; ++i) press("u");
  Tape& tape = fe.tape();
  // 41 lines start the thumb at 41 - 18 = 23. LineUp gives 22, PageUp 22 - 18 = 4, and the next
  // PageUp would go below 0.
  const int16_t start = tape.currThumbPos();
  tape.scroll(ScrollRequest::LineUp, 0);
  EXPECT_EQ(tape.currThumbPos(), start - 1);
  tape.scroll(ScrollRequest::PageUp, 0);
  EXPECT_EQ(tape.currThumbPos(), start - 19);
  tape.scroll(ScrollRequest::PageUp, 0);
  EXPECT_EQ(tape.currThumbPos(), 0) << "held at 0";
  tape.scroll(ScrollRequest::LineUp, 0);
  EXPECT_EQ(tape.currThumbPos(), 0);
  tape.scroll(ScrollRequest::ThumbPosition, 10);
  EXPECT_EQ(tape.currThumbPos(), 10);
  EXPECT_EQ(fe.scrollBar().pos(), 10);
  // Unlike ThumbPosition, ThumbTrack must leave the thumb where it is, whatever position it
  // carries.
  tape.scroll(ScrollRequest::ThumbTrack, 30);
  EXPECT_EQ(tape.currThumbPos(), 10);
  tape.scroll(ScrollRequest::Bottom, 0);
  EXPECT_EQ(tape.currThumbPos(), tape.maxThumbPos() - 18);
}

TEST_F(TapeTest, EditCommandsUseTheSelection) {
  press("12\n");
  MemoryEditControl& edit = fe.edit();
  const int n = edit.textLength();
  edit.setSel(n - 2, n);
  fe.tape().command(EditCommand::Copy);
  EXPECT_EQ(edit.clipboard(), "12");
  // No new setSel comes first: Cut relies on Copy having kept the selection.
  fe.tape().command(EditCommand::Cut);
  EXPECT_EQ(fe.tapeLines().back(), "");
  fe.tape().command(EditCommand::Paste);
  EXPECT_EQ(fe.tapeLines().back(), "12");
  edit.setSel(edit.textLength(), edit.textLength());
  fe.tape().command(EditCommand::Clear);
  EXPECT_EQ(fe.tapeLines().back(), "12") << "Clear with nothing selected";
  EXPECT_EQ(x(), 12) << "the tape never touches the registers";
}

// An emptied tape still counts as one line, hence 1 for the maximum and 0 for the range.
TEST_F(TapeTest, RangeFollowsDeletedText) {
  for (int i = 0; i < 30; ++i) press("u");
  fe.edit().setSel(0, fe.edit().textLength());
  fe.tape().command(EditCommand::Clear);
  EXPECT_EQ(fe.tape().maxThumbPos(), 1);
  EXPECT_EQ(fe.scrollBar().rangeMax(), 0);
}

// A full tape drops its oldest whole lines; the newest line is always
// complete, whether appended or typed into.
TEST_F(TapeTest, FullTapeDropsOldestLines) {
  for (int i = 0; i < 2500; ++i) press("u");  // 16 characters a line
  const auto lines = fe.tapeLines();
  EXPECT_LE(fe.edit().textLength(), kTapeLimit);
  // Dropping one 16-character line at a time leaves less than a line free, so a larger gap means
  // too much was dropped.
  EXPECT_GT(fe.edit().textLength(), kTapeLimit - 20);
  EXPECT_EQ(lines.back(), "--------------");
  EXPECT_NE(lines.front(), "          0.00") << "the first line went first";
  EXPECT_EQ(fe.tape().maxThumbPos(), static_cast<int16_t>(lines.size()));
  EXPECT_EQ(fe.tape().currThumbPos(), lines.size() - 18);
}

TEST_F(TapeTest, TypingOnAFullTapeKeepsTheNumber) {
  // Fill the tape to exactly its limit, ending with a fresh empty line
  // for the number about to be typed.
  while (fe.edit().textLength() < kTapeLimit - 16) press("u");
  const int pad = kTapeLimit - fe.edit().textLength() - 2;
  fe.edit().setSel(fe.edit().textLength(), fe.edit().textLength());
  fe.edit().replaceSel("\r\n" + std::string(static_cast<size_t>(pad), '='));
  // With any room left, the first keys typed would fit without dropping a line.
  ASSERT_EQ(fe.edit().textLength(), kTapeLimit);
  press("1234.5678");
  // The sign goes in front of digits already on the tape, so the whole number must still be there.
  press("h");
  EXPECT_EQ(fe.tapeLines().back(), "-1234.5678");
  EXPECT_LE(fe.edit().textLength(), kTapeLimit);
  press("x12");
  EXPECT_EQ(fe.tapeLines().back(), "-1234.5678E+12");
}

}  // namespace
}  // namespace zelk::test
