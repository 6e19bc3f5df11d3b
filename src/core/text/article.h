#pragma once

#include <string>
#include <string_view>

namespace zendolo {

/// The Hungarian definite article before a label read aloud: "az" when the
/// label sounds with a vowel first ("az 1", "az 50", "az 1000", "az A", "az F"),
/// otherwise "a" ("a 2", "a 10", "a 100", "a B"); opening brackets are not
/// read ("az (1, 3)"). The label is Windows-1250.
std::string_view ArticleFor(std::string_view label);

/// The label with its article inside a sentence: "a 2", "az 1".
std::string LabelAfterArticle(std::string_view label);

/// The label with its article, as a sentence begins: "A 2", "Az 1".
std::string LabelOpeningASentence(std::string_view label);

}  // namespace zendolo
