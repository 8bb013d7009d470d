/*
 * Loads the stemming library at run time and looks up the four functions its users call. Either
 * all four pointers are set or all are null with the reason in error_, so one call of available
 * settles whether stemming is possible. shared holds the one instance for the program, made on
 * first use.
 */
#include "StemmerLibrary.h"

#include <QLibrary>
#include <atomic>

namespace {

std::atomic<bool> opened{false};

} // namespace

StemmerLibrary::StemmerLibrary(const QString& name)
{
    QLibrary library(name);
    if (!library.load()) {
        error_ = library.errorString();
        return;
    }
    // The library stays loaded for the rest of the run: stemmers made from it
    // live in threads of their own.
    create = reinterpret_cast<decltype(create)>(library.resolve("sb_stemmer_new"));
    destroy = reinterpret_cast<decltype(destroy)>(library.resolve("sb_stemmer_delete"));
    stem = reinterpret_cast<decltype(stem)>(library.resolve("sb_stemmer_stem"));
    length = reinterpret_cast<decltype(length)>(library.resolve("sb_stemmer_length"));
    if (!available()) {
        error_ = QStringLiteral("%1 lacks the stemmer's functions").arg(name);
        library.unload();
        create = nullptr;
        destroy = nullptr;
        stem = nullptr;
        length = nullptr;
    }
}

const StemmerLibrary& StemmerLibrary::shared()
{
    static const StemmerLibrary library = [] {
        StemmerLibrary opening;
        // Set once the attempt is over, even if it failed, so sharedOpened does not tell whether
        // the library is available. The static's initialiser runs once, and other threads calling
        // shared meanwhile wait for it.
        opened = true;
        return opening;
    }();
    return library;
}

bool StemmerLibrary::sharedOpened()
{
    return opened;
}

QString StemmerLibrary::defaultName()
{
    return QStringLiteral(PLX_STEMMER_LIBRARY);
}
