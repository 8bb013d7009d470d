#include "Inflect.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

bool isVowel(char c)
{
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

bool endsWith(const std::string& w, std::string_view end)
{
    return w.size() >= end.size() && std::string_view(w).substr(w.size() - end.size()) == end;
}

// A short word ending consonant, vowel, consonant doubles its last letter
// before an ending ("stop", "stopped"; "big", "bigger").
bool doublesLast(const std::string& w)
{
    if (w.size() < 3 || w.size() > 4)
        return false;
    const char last = w[w.size() - 1], mid = w[w.size() - 2], first = w[w.size() - 3];
    return !isVowel(last) && last != 'w' && last != 'x' && last != 'y' && isVowel(mid) && !isVowel(first);
}

// The irregular form of lemma that fits the ending the form has. For the
// past, the simple past rather than the participle: "went", not "gone";
// "began", not "begun".
std::string irregular(const std::string& lemma, int part, Glosses::Form form, const Glosses& glosses)
{
    std::string best;
    int bestScore = -1;
    for (const std::string& f : glosses.irregularFormsOf(lemma, part)) {
        switch (form) {
        case Glosses::Form::Ing:
            if (endsWith(f, "ing"))
                return f;
            break;
        case Glosses::Form::ThirdPerson:
            if (endsWith(f, "s"))
                return f;
            break;
        case Glosses::Form::Superlative:
            if (endsWith(f, "st"))
                return f;
            break;
        case Glosses::Form::Comparative:
            if (!endsWith(f, "st"))
                return f;
            break;
        case Glosses::Form::Past:
            if (!endsWith(f, "ing") && !endsWith(f, "s")) {
                const bool participle = endsWith(f, "n") || endsWith(f, "ne");
                const int score = (participle ? 0 : 2) + (f.find('u') == std::string::npos ? 1 : 0);
                if (score > bestScore) {
                    best = f;
                    bestScore = score;
                }
            }
            break;
        default: break;
        }
    }
    return best;
}

// Vowel groups, a final silent e not counted: about the syllables.
int syllables(const std::string& w)
{
    int groups = 0;
    for (std::size_t i = 0; i < w.size(); ++i)
        if ((isVowel(w[i]) || (w[i] == 'y' && i > 0)) && (i == 0 || !(isVowel(w[i - 1]) || w[i - 1] == 'y')))
            ++groups;
    if (w.size() > 2 && w.back() == 'e' && !isVowel(w[w.size() - 2]) && groups > 1)
        --groups;
    return groups;
}

}  // namespace

std::string pluralOf(const std::string& noun, const Glosses& glosses)
{
    if (const std::size_t space = noun.rfind(' '); space != std::string::npos)
        return noun.substr(0, space + 1) + pluralOf(noun.substr(space + 1), glosses);
    if (noun == "person" || noun == "someone" || noun == "somebody")
        return "people";
    if (noun == "people" || noun == "something")
        return noun == "people" ? "people" : "things";
    if (const std::vector<std::string> forms = glosses.irregularFormsOf(noun, 0); !forms.empty())
        return forms.front();
    static const char* const kManNotMen[] = {"human", "roman", "german", "shaman", "talisman", "caiman", "ottoman"};
    if (endsWith(noun, "man")
        && std::none_of(std::begin(kManNotMen), std::end(kManNotMen), [&](const char* w) { return noun == w; }))
        return noun.substr(0, noun.size() - 2) + "en";
    if (endsWith(noun, "s") || endsWith(noun, "x") || endsWith(noun, "z") || endsWith(noun, "ch")
        || endsWith(noun, "sh"))
        return noun + "es";
    if (noun.size() > 1 && endsWith(noun, "y") && !isVowel(noun[noun.size() - 2]))
        return noun.substr(0, noun.size() - 1) + "ies";
    return noun + "s";
}

std::string verbFormOf(const std::string& verb, Glosses::Form form, const Glosses& glosses)
{
    if (const std::size_t space = verb.find(' '); space != std::string::npos)
        return verbFormOf(verb.substr(0, space), form, glosses) + verb.substr(space);
    if (form != Glosses::Form::ThirdPerson && form != Glosses::Form::Past && form != Glosses::Form::Ing)
        return verb;
    if (verb == "be")
        return form == Glosses::Form::Past ? "was" : form == Glosses::Form::Ing ? "being" : "is";
    if (std::string f = irregular(verb, 1, form, glosses); !f.empty())
        return f;
    // Verbs whose past is the verb itself.
    static const char* const kSamePast[] = {"put",  "set",    "cut",   "hit",       "let",  "shut", "spread",  "cost",
                                            "hurt", "quit",   "burst", "cast",      "bet",  "bid",  "rid",     "split",
                                            "shed", "thrust", "upset", "broadcast", "read", "beat", "forecast"};
    if (form == Glosses::Form::Past
        && std::any_of(std::begin(kSamePast), std::end(kSamePast), [&](const char* w) { return verb == w; }))
        return verb;
    const bool consonantY = verb.size() > 1 && endsWith(verb, "y") && !isVowel(verb[verb.size() - 2]);
    switch (form) {
    case Glosses::Form::ThirdPerson:
        if (consonantY)
            return verb.substr(0, verb.size() - 1) + "ies";
        if (endsWith(verb, "s") || endsWith(verb, "x") || endsWith(verb, "z") || endsWith(verb, "ch")
            || endsWith(verb, "sh") || endsWith(verb, "o"))
            return verb + "es";
        return verb + "s";
    case Glosses::Form::Past:
        if (endsWith(verb, "e"))
            return verb + "d";
        if (consonantY)
            return verb.substr(0, verb.size() - 1) + "ied";
        return doublesLast(verb) ? verb + verb.back() + "ed" : verb + "ed";
    default:
        if (endsWith(verb, "ie"))
            return verb.substr(0, verb.size() - 2) + "ying";
        if (endsWith(verb, "e") && !endsWith(verb, "ee") && !endsWith(verb, "ye") && !endsWith(verb, "oe")
            && verb.size() > 2)
            return verb.substr(0, verb.size() - 1) + "ing";
        return doublesLast(verb) ? verb + verb.back() + "ing" : verb + "ing";
    }
}

std::string adjectiveFormOf(const std::string& adjective, Glosses::Form form, const Glosses& glosses)
{
    const bool most = form == Glosses::Form::Superlative;
    if (form != Glosses::Form::Comparative && !most)
        return adjective;
    if (std::string f = irregular(adjective, 2, form, glosses); !f.empty())
        return f;
    const std::string end = most ? "est" : "er";
    // Short words take the ending, longer ones "more" or "most".
    const int beats = syllables(adjective);
    if (adjective.find(' ') != std::string::npos || adjective.find('-') != std::string::npos || beats > 2
        || (beats == 2 && !endsWith(adjective, "y")))
        return (most ? "most " : "more ") + adjective;
    if (endsWith(adjective, "e"))
        return adjective + end.substr(1);
    if (adjective.size() > 1 && endsWith(adjective, "y") && !isVowel(adjective[adjective.size() - 2]))
        return adjective.substr(0, adjective.size() - 1) + "i" + end;
    return doublesLast(adjective) ? adjective + adjective.back() + end : adjective + end;
}
