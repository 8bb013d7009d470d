#include "Stems.h"

#include <libstemmer.h>

Stemmer::Stemmer() : stemmer_(sb_stemmer_new("english", "UTF_8")) {}

Stemmer::~Stemmer()
{
    if (stemmer_)
        sb_stemmer_delete(stemmer_);
}

std::string Stemmer::stem(std::string_view word)
{
    if (!stemmer_)
        return std::string(word);
    const sb_symbol* out = sb_stemmer_stem(stemmer_, reinterpret_cast<const sb_symbol*>(word.data()), int(word.size()));
    if (!out)
        return std::string(word);
    return std::string(reinterpret_cast<const char*>(out), std::size_t(sb_stemmer_length(stemmer_)));
}
