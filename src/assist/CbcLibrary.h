#pragma once
#include <QString>

// COIN-OR's branch-and-bound solver (CBC), through its C interface, opened at
// run time rather than linked: only the optimising autofill uses it, and
// a start of the program should map none of it. The few functions the fill
// needs are declared here, so that the build needs no CBC headers.
struct Cbc_Model;

class CbcLibrary {
public:
    // A library that cannot be opened, or lacks one of the functions, leaves
    // available() false and says why in error().
    explicit CbcLibrary(const QString& name = defaultName());

    // The program's own, opened by the first call (from any thread).
    static const CbcLibrary& shared();
    static QString defaultName();

    bool available() const { return available_; }
    const QString& error() const { return error_; }

    Cbc_Model* (*newModel)() = nullptr;
    void (*deleteModel)(Cbc_Model*) = nullptr;
    void (*loadProblem)(Cbc_Model*, int cols, int rows, const int* starts, const int* index, const double* value,
                        const double* colLower, const double* colUpper, const double* obj, const double* rowLower,
                        const double* rowUpper) = nullptr;
    void (*setInteger)(Cbc_Model*, int column) = nullptr;
    void (*setParameter)(Cbc_Model*, const char* name, const char* value) = nullptr;
    void (*setMaximumNodes)(Cbc_Model*, int nodes) = nullptr;
    void (*setMaximumSeconds)(Cbc_Model*, double seconds) = nullptr;
    void (*setCutoff)(Cbc_Model*, double cutoff) = nullptr;
    void (*setLogLevel)(Cbc_Model*, int level) = nullptr;
    void (*setMIPStartI)(Cbc_Model*, int count, const int* columns, const double* values) = nullptr;
    int (*solve)(Cbc_Model*) = nullptr;
    const double* (*getColSolution)(Cbc_Model*) = nullptr;
    double (*getBestPossibleObjValue)(Cbc_Model*) = nullptr;
    double (*getObjValue)(Cbc_Model*) = nullptr;
    int (*isProvenOptimal)(Cbc_Model*) = nullptr;
    int (*isProvenInfeasible)(Cbc_Model*) = nullptr;
    int (*isSecondsLimitReached)(Cbc_Model*) = nullptr;
    int (*numberSavedSolutions)(Cbc_Model*) = nullptr;
    int (*getNodeCount)(Cbc_Model*) = nullptr;
    int (*getIterationCount)(Cbc_Model*) = nullptr;
    // A cut generator of the caller's, asked at the nodes of the tree.
    using CutCallback = void (*)(void* solver, void* cuts, void* data);
    void (*addCutCallback)(Cbc_Model*, CutCallback, const char* name, void* data) = nullptr;
    void (*addRowCut)(void* cuts, int count, const int* columns, const double* values, char sense,
                      double rhs) = nullptr;

private:
    bool available_ = false;
    QString error_;
};
