#pragma once
#include <QString>

#include <libstemmer.h>

// Snowball's stemming library, opened at run time rather than linked: the
// program stems only in the construction assistant, and the library's tables
// cost over half a megabyte of memory from the moment it is mapped.
class StemmerLibrary {
public:
    // Opens the library by file name or path; the default is the one the
    // build found. A library that cannot be opened, or lacks one of the
    // functions, leaves every function null and says why in error().
    explicit StemmerLibrary(const QString& name = defaultName());

    // The program's own, opened by the first call (from any thread).
    static const StemmerLibrary& shared();
    // Whether shared() has opened it yet.
    static bool sharedOpened();
    static QString defaultName();

    bool available() const { return create && destroy && stem && length; }
    const QString& error() const { return error_; }

    decltype(&::sb_stemmer_new) create = nullptr;
    decltype(&::sb_stemmer_delete) destroy = nullptr;
    decltype(&::sb_stemmer_stem) stem = nullptr;
    decltype(&::sb_stemmer_length) length = nullptr;

private:
    QString error_;
};
