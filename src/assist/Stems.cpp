/*
 * Holds one stemmer handle for its lifetime: the constructor makes it, stem uses it and the
 * destructor gives it back. Without a handle, words pass through unchanged.
 */
#include "Stems.h"
#include "StemmerLibrary.h"

Stemmer::Stemmer() : Stemmer(StemmerLibrary::shared()) {}

Stemmer::Stemmer(const StemmerLibrary& library) : library_(library)
{
    if (library_.available())
        stemmer_ = library_.create("english", "UTF_8");
}

Stemmer::~Stemmer()
{
    if (stemmer_)
        library_.destroy(stemmer_);
}

std::string Stemmer::stem(std::string_view word)
{
    if (!stemmer_)
        return std::string(word);
    const sb_symbol* out = library_.stem(stemmer_, reinterpret_cast<const sb_symbol*>(word.data()), int(word.size()));
    if (!out)
        return std::string(word);
    // The bytes belong to the stemmer and last only until its next call, so they are copied out.
    return std::string(reinterpret_cast<const char*>(out), std::size_t(library_.length(stemmer_)));
}
