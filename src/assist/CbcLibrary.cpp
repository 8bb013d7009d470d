/*
 * Opens the CBC solver's shared library at run time and points the class's function pointers at
 * its symbols. The constructor does this once, and available() turns true only when each lookup
 * succeeded. shared() hands out one instance for the whole program, made from the library name
 * fixed at build time.
 */
#include "CbcLibrary.h"

#include <QLibrary>

namespace {

// F is deduced from the member passed in, so the raw address is cast to that member's own
// signature. The compiler cannot compare it with the library's, so the declarations in the header
// must match CBC's C interface.
template <typename F>
bool resolve(QLibrary& library, F& function, const char* name)
{
    function = reinterpret_cast<F>(library.resolve(name));
    return function != nullptr;
}

} // namespace

CbcLibrary::CbcLibrary(const QString& name)
{
    QLibrary library(name);
    if (!library.load()) {
        error_ = library.errorString();
        return;
    }
    // The library stays loaded for the rest of the run: a solve may still be
    // running in a worker when this object goes.
    bool ok = resolve(library, newModel, "Cbc_newModel");
    // The lookup stands left of "&& ok", so it runs even after an earlier one failed, while one
    // failure keeps ok false to the end.
    ok = resolve(library, deleteModel, "Cbc_deleteModel") && ok;
    ok = resolve(library, loadProblem, "Cbc_loadProblem") && ok;
    ok = resolve(library, setInteger, "Cbc_setInteger") && ok;
    ok = resolve(library, setParameter, "Cbc_setParameter") && ok;
    ok = resolve(library, setMaximumNodes, "Cbc_setMaximumNodes") && ok;
    ok = resolve(library, setMaximumSeconds, "Cbc_setMaximumSeconds") && ok;
    ok = resolve(library, setCutoff, "Cbc_setCutoff") && ok;
    ok = resolve(library, setLogLevel, "Cbc_setLogLevel") && ok;
    ok = resolve(library, setMIPStartI, "Cbc_setMIPStartI") && ok;
    ok = resolve(library, solve, "Cbc_solve") && ok;
    ok = resolve(library, getColSolution, "Cbc_getColSolution") && ok;
    ok = resolve(library, getBestPossibleObjValue, "Cbc_getBestPossibleObjValue") && ok;
    ok = resolve(library, getObjValue, "Cbc_getObjValue") && ok;
    ok = resolve(library, isProvenOptimal, "Cbc_isProvenOptimal") && ok;
    ok = resolve(library, isProvenInfeasible, "Cbc_isProvenInfeasible") && ok;
    ok = resolve(library, isSecondsLimitReached, "Cbc_isSecondsLimitReached") && ok;
    ok = resolve(library, numberSavedSolutions, "Cbc_numberSavedSolutions") && ok;
    ok = resolve(library, getNodeCount, "Cbc_getNodeCount") && ok;
    ok = resolve(library, getIterationCount, "Cbc_getIterationCount") && ok;
    ok = resolve(library, addCutCallback, "Cbc_addCutCallback") && ok;
    ok = resolve(library, addRowCut, "OsiCuts_addRowCut") && ok;
    if (!ok) {
        error_ = QStringLiteral("%1 lacks some of CBC's functions").arg(name);
        // Pointers found before this keep their old addresses, so available(), not a null test,
        // says whether they may be called.
        library.unload();
        return;
    }
    available_ = true;
}

const CbcLibrary& CbcLibrary::shared()
{
    // C++ initialises a function's static once, even when several threads arrive together.
    static const CbcLibrary library;
    return library;
}

QString CbcLibrary::defaultName()
{
    return QStringLiteral(PLX_CBC_LIBRARY);
}
