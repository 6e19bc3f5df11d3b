/*
 * Checks the conversion between the core's single-byte Hungarian texts and QString in both
 * directions.
 */
#include <gtest/gtest.h>

#include "encoding.h"
#include "text/messages.h"

namespace zendolo::ui {
namespace {

TEST(Encoding, CoreTextsReachQtAsTheirHungarianWords) {
  EXPECT_EQ(ToQString(msg::kDirectedLoop), QString::fromUtf8("Még nincs nincs hurokél!"));
  EXPECT_EQ(ToQString(msg::kNoSuchVertices), QString::fromUtf8("Nem létezik ilyen csúcs(ok) a gráfban!"));
}

TEST(Encoding, TypedTextRoundTripsAndUnknownCharactersBecomeQuestionMarks) {
  const QString typed = QString::fromUtf8("őrült ŰZŐ árvíztűrő tükörfúrógép 12,3");
  EXPECT_EQ(ToQString(FromQString(typed)), typed);
  // Three UTF-8 bytes form one character and give one question mark; the literal is split because
  // b would extend the hex escape.
  EXPECT_EQ(FromQString(QString::fromUtf8("a\xE4\xB8\xAD" "b")), "a?b");
  EXPECT_EQ(FromQString(QString::fromUtf8("ő")), "\xF5");
}

}  // namespace
}  // namespace zendolo::ui
