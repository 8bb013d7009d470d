#pragma once
#include "Glosses.h"

#include <string>

// English word forms, for matching a definition to its answer: the
// irregular forms come from WordNet's exception lists, the rest by rule.
// Words are lower case; a phrase inflects its last word as a noun and its
// first as a verb.

std::string pluralOf(const std::string& noun, const Glosses& glosses);
// form is ThirdPerson, Past or Ing; any other gives the verb as it is.
std::string verbFormOf(const std::string& verb, Glosses::Form form, const Glosses& glosses);
// form is Comparative or Superlative: "larger", "more beautiful".
std::string adjectiveFormOf(const std::string& adjective, Glosses::Form form, const Glosses& glosses);
