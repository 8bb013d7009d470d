#pragma once
#include <string>
#include <string_view>

class StemmerLibrary;
struct sb_stemmer;

// Snowball's English stemmer. A stemmer keeps state between calls, so each
// thread that stems makes its own.
class Stemmer {
public:
    // From the program's stemming library, opened by the first stemmer made.
    Stemmer();
    explicit Stemmer(const StemmerLibrary& library);
    ~Stemmer();
    Stemmer(const Stemmer&) = delete;
    Stemmer& operator=(const Stemmer&) = delete;

    // The stem of a lower-case word; the word itself when no stemmer is available.
    std::string stem(std::string_view lowerWord);

private:
    const StemmerLibrary& library_;
    sb_stemmer* stemmer_ = nullptr;
};
