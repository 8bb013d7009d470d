#include "WordNetMarks.h"

#include <algorithm>
#include <charconv>
#include <array>
#include <climits>
#include <cstdlib>
#include <numeric>
#include <unordered_set>

namespace {

// The classes of words that fail the breakfast-table test, by the noun
// synsets they fall under; drink and tobacco are no drugs of abuse however
// WordNet files them, and mark nothing by themselves.
enum Class { kSex = 1, kDisease = 2, kDrug = 4, kExcretion = 8, kDrinkOrSmoke = 16 };

bool marks(int bits)
{
    return (bits & (kSex | kDisease | kExcretion)) || ((bits & kDrug) && !(bits & kDrinkOrSmoke));
}

std::uint32_t number(std::string_view text, int base = 10)
{
    std::uint32_t n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n, base);
    return n;
}

// Letters apart, counting at most limit + 1.
int editDistance(std::string_view a, std::string_view b, int limit)
{
    constexpr std::size_t kLongest = 63;
    if (int(a.size()) - int(b.size()) > limit || int(b.size()) - int(a.size()) > limit || b.size() > kLongest)
        return limit + 1;
    std::array<int, kLongest + 1> row{};
    std::iota(row.begin(), row.begin() + std::ptrdiff_t(b.size() + 1), 0);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        int best = row[0];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const int up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = up;
            best = std::min(best, row[j]);
        }
        if (best > limit)
            return limit + 1;
    }
    return row[b.size()];
}

} // namespace

void wordNetFields(std::string_view line, std::vector<std::string_view>& out)
{
    out.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ')
            ++i;
        if (i > start)
            out.push_back(line.substr(start, i - start));
    }
}

void WordNetMarks::addLine(std::uint8_t part, std::string_view line, const LemmaIndex& index)
{
    if (part > 3 || line.empty() || line[0] == ' ')
        return;
    std::vector<std::string_view>& f = fields_;
    wordNetFields(line.substr(0, line.find(" | ")), f);
    if (f.size() < 4)
        return;
    const std::size_t words = number(f[3], 16);
    if (f.size() < 5 + 2 * words)
        return;
    flags_.resize(index.size());
    for (auto& l : lists_)
        l.clear();
    std::string lemma;
    for (std::size_t w = 0; w < words; ++w) {
        lemma.assign(f[4 + 2 * w].substr(0, f[4 + 2 * w].find('(')));  // an adjective's position mark
        bool capital = false;
        for (char& ch : lemma)
            if (ch >= 'A' && ch <= 'Z') {
                ch = char(ch - 'A' + 'a');
                capital = true;
            }
        const std::uint32_t n = index.number(lemma);
        if (n < flags_.size())
            flags_[n] |= capital ? kCapital : kLower;
        if (words > 1)  // only a synset of two lemmas or more holds variants
            lists_[kLemmas].push_back(n);
    }
    const std::size_t pointers = number(f[4 + 2 * words]);
    for (std::size_t p = 0, at = 5 + 2 * words; p < pointers && at + 3 < f.size(); ++p, at += 4) {
        const std::string_view symbol = f[at];
        // Only the nouns' parents are followed.
        if (part == 0 && f[at + 2] == "n" && (symbol == "@" || symbol == "@i"))
            lists_[kParents].push_back(number(f[at + 1]));
        else if (part == 0 && f[at + 2] == "n" && symbol == "#p")
            lists_[kWholes].push_back(number(f[at + 1]));
        else if (symbol == ";c" && f[at + 2] == "n")
            lists_[kDomains].push_back(number(f[at + 1]));
    }
    // Of the other parts only what marks a word or holds a variant is kept.
    if (part != 0 && lists_[kDomains].empty() && lists_[kLemmas].empty())
        return;
    Synset s{number(f[0]), std::uint32_t(pool_.size()), {}};
    for (int l = 0; l < 4; ++l) {
        const std::size_t n = std::min<std::size_t>(lists_[l].size(), 255);
        s.counts[l] = std::uint8_t(n);
        pool_.insert(pool_.end(), lists_[l].begin(), lists_[l].begin() + std::ptrdiff_t(n));
    }
    synsets_[part].push_back(s);
}

const WordNetMarks::Synset* WordNetMarks::noun(std::uint32_t offset) const
{
    const auto& all = synsets_[0];
    const auto it = std::lower_bound(all.begin(), all.end(), offset,
                                     [](const Synset& s, std::uint32_t o) { return s.offset < o; });
    return it != all.end() && it->offset == offset ? &*it : nullptr;
}

// The classes a noun synset falls in, through its hypernyms (and for the
// sexual class its wholes: the hymen is part of the genitals).
int WordNetMarks::classOf(std::size_t n)
{
    if (nounClass_[n] >= 0)
        return nounClass_[n];
    nounClass_[n] = 0;  // a cycle, should the data hold one, ends here
    int bits = 0;
    for (std::uint32_t parent : list(synsets_[0][n], kParents))
        if (const Synset* p = noun(parent))
            bits |= classOf(std::size_t(p - synsets_[0].data()));
    for (std::uint32_t whole : list(synsets_[0][n], kWholes))
        if (const Synset* p = noun(whole))
            bits |= classOf(std::size_t(p - synsets_[0].data())) & kSex;
    return nounClass_[n] = bits;
}

void WordNetMarks::finish(const LemmaIndex& index)
{
    auto& nouns = synsets_[0];
    std::sort(nouns.begin(), nouns.end(), [](const Synset& a, const Synset& b) { return a.offset < b.offset; });
    nounClass_.assign(nouns.size(), -1);
    // The roots of the classes: the commonest noun sense of each lemma, or
    // every noun sense where all of them belong.
    const struct {
        const char* lemma;
        int bits;
        bool everySense;
    } roots[] = {
        {"sexual_activity", kSex, false}, {"sexual_desire", kSex, false}, {"genitalia", kSex, false},
        {"sex_organ", kSex, false},       {"disease", kDisease, false},   {"drug_of_abuse", kDrug, false},
        {"hard_drug", kDrug, false},       {"controlled_substance", kDrug, false},
        {"body_waste", kExcretion, false}, {"excretion", kExcretion, true}, {"beverage", kDrinkOrSmoke, false},
        {"tobacco", kDrinkOrSmoke, false},
    };
    // DISEASE names no disease: the head of that class is not marked itself.
    std::uint32_t diseaseHead = UINT32_MAX;
    for (const auto& r : roots)
        for (const LemmaIndex::Sense& s : index.senses(r.lemma))
            if (s.part == 0) {
                if (r.bits == kDisease)
                    diseaseHead = s.offset;
                if (const Synset* p = noun(s.offset))
                    nounClass_[std::size_t(p - nouns.data())] = std::max(0, nounClass_[std::size_t(p - nouns.data())]) | r.bits;
                if (!r.everySense)
                    break;
            }
    // Synsets marked: the nouns by their place, the others by part and offset.
    std::vector<char> markedNoun(nouns.size(), 0);
    std::unordered_set<std::uint64_t> marked;
    for (std::uint8_t part = 0; part < 4; ++part)
        for (const Synset& s : synsets_[part]) {
            bool hit = part == 0 && s.offset != diseaseHead && marks(classOf(std::size_t(&s - nouns.data())));
            for (std::uint32_t d : list(s, kDomains))
                if (const Synset* p = noun(d))
                    hit = hit || marks(classOf(std::size_t(p - nouns.data())));
            if (hit && part == 0)
                markedNoun[std::size_t(&s - nouns.data())] = 1;
            else if (hit)
                marked.insert(std::uint64_t(part) << 32 | s.offset);
        }
    auto isMarked = [&](const LemmaIndex::Sense& s) {
        if (s.part != 0)
            return !marked.empty() && marked.count(std::uint64_t(s.part) << 32 | s.offset) != 0;
        const Synset* p = noun(s.offset);
        return p && markedNoun[std::size_t(p - nouns.data())] != 0;
    };

    // A lemma fails when at least half of its senses are marked: HEART,
    // NURSE and MEDICINE have too many ordinary ones.
    flags_.resize(index.size());
    for (std::uint32_t i = 0; i < index.size(); ++i) {
        const auto senses = index.sensesAt(i);
        int hits = 0;
        for (const LemmaIndex::Sense& s : senses)
            hits += int(isMarked(s));
        if (hits > 0 && 2 * hits >= int(senses.size()))
            flags_[i] |= kUnfit;
    }

    // Spelling variants: single words of one synset a letter or two apart,
    // joined into families (a lemma may be a variant in several synsets),
    // each named by the first of its family in the alphabet.
    auto plain = [&](std::uint32_t n) {
        if (n >= index.size())
            return false;
        const std::string_view w = index.name(n);
        return w.size() >= 4 && w.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string_view::npos;
    };
    std::unordered_map<std::uint32_t, std::uint32_t> parent;  // of the lemmas in a family
    auto top = [&](std::uint32_t n) {
        while (parent[n] != n)
            n = parent[n] = parent[parent[n]];
        return n;
    };
    for (std::uint8_t part = 0; part < 4; ++part)
        for (const Synset& synset : synsets_[part]) {
            const auto lemmas = list(synset, kLemmas);
            for (std::size_t a = 0; a < lemmas.size(); ++a)
                for (std::size_t b = a + 1; b < lemmas.size(); ++b) {
                    if (!plain(lemmas[a]) || !plain(lemmas[b])
                        || editDistance(index.name(lemmas[a]), index.name(lemmas[b]), 2) > 2)
                        continue;
                    parent.try_emplace(lemmas[a], lemmas[a]);
                    parent.try_emplace(lemmas[b], lemmas[b]);
                    std::uint32_t x = top(lemmas[a]), y = top(lemmas[b]);
                    if (index.name(y) < index.name(x))
                        std::swap(x, y);
                    parent[y] = x;  // the first in the alphabet heads the family
                }
        }
    variants_.clear();
    variants_.reserve(parent.size());
    for (const auto& [lemma, up] : parent)
        variants_.emplace(lemma, top(lemma));
    for (auto& part : synsets_)
        std::vector<Synset>().swap(part);
    std::vector<std::uint32_t>().swap(pool_);
    std::vector<int>().swap(nounClass_);
}

std::uint32_t WordNetMarks::variantOf(std::uint32_t lemma) const
{
    const auto it = variants_.find(lemma);
    return it == variants_.end() ? LemmaIndex::kNone : it->second;
}
