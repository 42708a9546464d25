// Captions shown in capitals: every language's accented letters go to capitals with the rest.

#include <gtest/gtest.h>

#include "game/ui/screen_text.h"

namespace game {
namespace {

TEST(UpperCaseTest, AccentedLettersOfEveryLanguageBecomeCapitals) {
  struct Case {
    const char* text;
    const char* capitals;
  };
  for (const Case& c : {Case{"Fast Forward", "FAST FORWARD"},
                        Case{"Avanço Rápido", "AVANÇO RÁPIDO"},
                        Case{"Ofertas grátis: ação, lição, pão", "OFERTAS GRÁTIS: AÇÃO, LIÇÃO, PÃO"},
                        Case{"Caja de la señal, Avance Rápido", "CAJA DE LA SEÑAL, AVANCE RÁPIDO"},
                        Case{"Modalità mistica, perché così", "MODALITÀ MISTICA, PERCHÉ COSÌ"},
                        Case{"àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþ", "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ"},
                        // Signs and letters without a capital in the same range stay as they are.
                        Case{"3 ÷ 4 ß ÿ ½ €", "3 ÷ 4 ß ÿ ½ €"},
                        Case{"", ""}}) {
    EXPECT_EQ(upper_case(c.text), c.capitals) << c.text;
  }
}

}  // namespace
}  // namespace game
