// Searches the word lists for clue answers that use up a quotation's letters:
// every answer begins with its acrostic letter and together they take each
// letter of the quotation exactly once. It only proposes; the constructor
// picks a set, vets every word and writes the definitions.
//
// find_answers QUOTATION ACROSTIC [-seed N] [-sets N] [-fix WORD]... [-ban WORD]...
//              [-min N] [-max N] [-words FILE]...
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using Counts = std::array<int, 26>;

// The tail leaves out the first letter because main takes all the acrostic letters from the pool
// before the search, while length still counts it: CAT has one A and one T in its tail and length
// 3.
struct Word {
    std::string text;
    Counts tail{};  // the letters after the first
    int length = 0;
    double rarity = 0;  // how much of the awkward letters it takes
};

const char* kDefaultLists[] = {
    "/usr/share/dict/scowl/english-words.10", "/usr/share/dict/scowl/english-words.20",
    "/usr/share/dict/scowl/english-words.35", "/usr/share/dict/scowl/american-words.10",
    "/usr/share/dict/scowl/american-words.20", "/usr/share/dict/scowl/american-words.35",
};

// Falls from 18 for J to 1 for L; letters not in the list weigh 0.
double letterWeight(char c)
{
    static const char* order = "JQXZKVWYBFGPMHCUDL";
    const char* p = std::strchr(order, c);
    return p ? double(18 - (p - order)) : 0.0;
}

// Backtracking state for one try. The pool, used and chosen change together and are put back
// together when a branch fails; after a success they stay as they are, so main restores them
// before the next try.
struct Search {
    std::string acrostic;
    std::vector<std::vector<Word>> byFirst = std::vector<std::vector<Word>>(26);
    // Keyed by first letter and the remaining letters in sorted order, so CAT is found under C and
    // "AT".
    std::map<std::pair<char, std::string>, std::vector<std::string>> anagrams;
    Counts pool{};
    std::vector<std::string> chosen;
    std::set<std::string> used;
    std::mt19937 rng;
    long nodes = 0, nodeLimit = 200000;
    double spread = 3.0;  // how far an answer may stray from the average length

    static bool fits(const Counts& tail, const Counts& pool)
    {
        for (int i = 0; i < 26; ++i)
            if (tail[i] > pool[i])
                return false;
        return true;
    }
    // Sign 1 takes the letters out of the pool, -1 gives them back.
    void take(const Counts& t, int sign)
    {
        for (int i = 0; i < 26; ++i)
            pool[i] -= sign * t[i];
    }
    // Letters come out in alphabetical order to match the sorted keys main builds: two As and a T
    // give "AAT". No count may be negative here, since append takes it as an unsigned length.
    std::string poolKey() const
    {
        std::string s;
        for (int i = 0; i < 26; ++i)
            s.append(pool[i], char('A' + i));
        return s;
    }

    bool dfs(std::vector<int> todo)
    {
        // Past the limit each further call fails at once, so the whole try unwinds quickly.
        if (++nodes > nodeLimit)
            return false;
        int left = 0;
        for (int v : pool)
            left += v;
        // The last answer has to use up exactly what is left, so a lookup replaces the scan. This
        // is what makes a finished set take every letter.
        if (todo.size() == 1) {
            auto it = anagrams.find({acrostic[todo[0]], poolKey()});
            if (it == anagrams.end())
                return false;
            for (const std::string& w : it->second)
                if (!used.count(w)) {
                    chosen[todo[0]] = w;
                    return true;
                }
            return false;
        }
        // The average is of letters after the first, hence the length - 1 below. With 18 letters
        // for 3 clues it is 6, and a spread of 3 admits words of 4 to 10 letters.
        const double avg = double(left) / double(todo.size());
        int bestClue = -1;
        std::vector<const Word*> best;
        for (int i : todo) {
            std::vector<const Word*> cand;
            for (const Word& w : byFirst[acrostic[i] - 'A'])
                if (std::abs(w.length - 1 - avg) <= spread && !used.count(w.text) && fits(w.tail, pool))
                    cand.push_back(&w);
            if (cand.empty())
                return false;
            // The clue with the fewest candidates is filled first, so dead ends show early; on a
            // tie the earlier clue stays.
            if (bestClue < 0 || cand.size() < best.size()) {
                bestClue = i;
                best = std::move(cand);
            }
        }
        // Low keys go first, so words rich in awkward letters lead, and the noise reorders those
        // of similar rarity. Rarity 7.5 gives a key from -7.5 to -3.5, ahead of rarity 2 with -2
        // to 2.
        std::uniform_real_distribution<double> noise(0.0, 4.0);
        std::vector<std::pair<double, const Word*>> order;
        for (const Word* w : best)
            order.push_back({-w->rarity + noise(rng), w});
        std::sort(order.begin(), order.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        todo.erase(std::find(todo.begin(), todo.end(), bestClue));
        // Only the first ten candidates are tried, so a false result does not prove that no set
        // exists.
        for (size_t k = 0; k < order.size() && k < 10; ++k) {
            const Word* w = order[k].second;
            take(w->tail, 1);
            used.insert(w->text);
            chosen[bestClue] = w->text;
            if (dfs(todo))
                return true;
            used.erase(w->text);
            take(w->tail, -1);
            chosen[bestClue].clear();
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s QUOTATION ACROSTIC [-seed N] [-sets N] [-fix WORD]... "
                             "[-ban WORD]... [-min N] [-max N] [-words FILE]...\n", argv[0]);
        return 2;
    }
    Search s;
    for (const char* p = argv[1]; *p; ++p)
        if (std::isalpha(static_cast<unsigned char>(*p)))
            ++s.pool[std::toupper(static_cast<unsigned char>(*p)) - 'A'];
    for (const char* p = argv[2]; *p; ++p)
        if (std::isalpha(static_cast<unsigned char>(*p)))
            s.acrostic += char(std::toupper(static_cast<unsigned char>(*p)));
    unsigned seed = 1;
    int sets = 5, minLen = 4, maxLen = 11;
    std::vector<std::string> fixedWords, lists;
    std::set<std::string> banned;
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string opt = argv[i], val = argv[i + 1];
        std::string up = val;
        for (char& c : up)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        if (opt == "-seed") seed = unsigned(std::stoul(val));
        else if (opt == "-sets") sets = std::stoi(val);
        else if (opt == "-fix") fixedWords.push_back(up);
        else if (opt == "-ban") banned.insert(up);
        else if (opt == "-min") minLen = std::stoi(val);
        else if (opt == "-max") maxLen = std::stoi(val);
        else if (opt == "-nodes") s.nodeLimit = std::stol(val);
        else if (opt == "-spread") s.spread = std::stod(val);
        else if (opt == "-words") lists.push_back(val);
    }
    if (lists.empty())
        lists.assign(std::begin(kDefaultLists), std::end(kDefaultLists));
    // The set drops words repeated across lists and keeps them sorted, so the order of the lists
    // does not affect a seeded run.
    std::set<std::string> words;
    for (const std::string& name : lists) {
        std::ifstream in(name);
        std::string w;
        while (std::getline(in, w)) {
            if (int(w.size()) < minLen || int(w.size()) > maxLen)
                continue;
            // Capitalised, hyphenated and apostrophe words drop out, which also keeps the letter
            // indexes below within 0 to 25.
            if (!std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
                continue;
            for (char& c : w)
                c = char(c - 'a' + 'A');
            if (!banned.count(w))
                words.insert(w);
        }
    }
    for (const std::string& t : words) {
        Word w{t, {}, int(t.size()), 0};
        for (size_t i = 1; i < t.size(); ++i) {
            ++w.tail[t[i] - 'A'];
            w.rarity += letterWeight(t[i]);
        }
        // Averaged over the full length, so long words gain nothing by length alone. JAZZ scores
        // (0 + 15 + 15) / 4 = 7.5, its first letter not being weighed.
        w.rarity /= double(t.size());
        s.byFirst[t[0] - 'A'].push_back(w);
        std::string key = t.substr(1);
        std::sort(key.begin(), key.end());
        s.anagrams[{t[0], key}].push_back(t);
    }
    for (char c : s.acrostic)
        --s.pool[c - 'A'];
    s.chosen.assign(s.acrostic.size(), {});
    std::vector<int> todo;
    for (size_t i = 0; i < s.acrostic.size(); ++i)
        todo.push_back(int(i));
    // A fixed word takes the first open clue with its initial. That initial already left the pool
    // with the acrostic, so only the later letters are subtracted.
    for (const std::string& f : fixedWords) {
        auto it = std::find_if(todo.begin(), todo.end(), [&](int i) { return s.acrostic[i] == f[0]; });
        if (it == todo.end()) {
            std::fprintf(stderr, "%s fits no open clue\n", f.c_str());
            return 2;
        }
        s.chosen[*it] = f;
        s.used.insert(f);
        for (size_t i = 1; i < f.size(); ++i)
            --s.pool[f[i] - 'A'];
        todo.erase(it);
    }
    int left = 0;
    std::string over;
    for (int i = 0; i < 26; ++i) {
        left += s.pool[i];
        if (s.pool[i] < 0)
            over += char('A' + i);
    }
    std::fprintf(stderr, "%d letters left for %zu open clues, %zu words\n", left, todo.size(), words.size());
    if (!over.empty()) {
        std::fprintf(stderr, "letters taken more often than the quotation has them: %s\n", over.c_str());
        return 1;
    }
    // With every clue fixed there is nothing to search, and success means no letter is left over.
    if (todo.empty())
        return left == 0 ? 0 : 1;
    const Counts start = s.pool;
    const std::vector<std::string> startChosen = s.chosen;
    const std::set<std::string> startUsed = s.used;
    int found = 0;
    // Each try has its own seed, counted up from the given one, so a run can be repeated exactly.
    for (int t = 0; t < 2000 && found < sets; ++t) {
        s.rng.seed(seed + unsigned(t));
        s.pool = start;
        s.chosen = startChosen;
        s.used = startUsed;
        s.nodes = 0;
        if (s.dfs(todo)) {
            for (const std::string& w : s.chosen)
                std::printf("%s ", w.c_str());
            std::printf("\n");
            std::fflush(stdout);
            ++found;
        }
    }
    return found ? 0 : 1;
}
