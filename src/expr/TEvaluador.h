#pragma once
// TEvaluador: checks and runs the expression texts that editors receive (does
// it compile as a condition or as an arithmetic expression, which fields does
// it read, what does it give now) over a compiler bound to the current study,
// and offers the typed value readers. Running the same text again reuses its
// compiled code.
#include "expr/TCodComp.h"
#include "expr/ValoresTipados.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QIODevice;
class TCompExpAri;

class TEvaluador : public TLectorValores {
public:
    TEvaluador();
    ~TEvaluador();
    TEvaluador(const TEvaluador&) = delete;
    TEvaluador& operator=(const TEvaluador&) = delete;

    // Compiles sCad when it is not the text already compiled and correct, then
    // runs it once in mode m into dResul. False (dResul untouched) when it
    // does not compile.
    bool OpeExpAri(const QString& sCad, double& dResul, int m);
    // "RESULT:=" + sCad + ";" through OpeExpAri; fResul is true when the value is 1.
    bool OpeExpLog(const QString& sCad, bool& fResul, int m);
    // Loads the compiled code stored in ms (source text, then code) unless it
    // is the code already loaded, and runs it. False for an empty or
    // unreadable stream or a run that fails.
    bool OpeExpAriCom(const QByteArray& ms, double& dResul, int m);
    bool OpeExpAriCom(QIODevice& ms, double& dResul, int m);
    bool OpeExpLogCom(const QByteArray& ms, bool& fResul, int m);

    // The text compiles and its type is not boolean.
    bool ExpAri(const QString& sCad);
    // The text compiles to a boolean and holds an even number of double quotes.
    bool ExpLog(const QString& sCad);
    // As ExpLog; on success slVar points at the compiler's list of the fields
    // the code reads (upper case, alive as long as the evaluator), else null.
    bool ExpLogListVar(const QString& sCad, const QStringList*& slVar);
    // Result type of the last compiled text.
    TipoObj TipoResult() const;

    bool correcta = false;   // slExpresion passed its last check

private:
    // Which question correcta answers for slExpresion.
    enum TComprobacion { cpNinguna, cpEjecucion, cpAritmetica, cpLogica };

    TCompExpAri& Compilador();
    bool Comprueba(const QString& sCad, TComprobacion nComprobacion);
    bool Ejecuta(int m, double& dResul);

    QString slExpresion;
    std::unique_ptr<TCompExpAri> CompEA;
    TComprobacion nComprobacion = cpNinguna;
};

// Unit-level checks, each over a temporary evaluator. The conditions are
// wrapped as "RESULT:=" + text + ";".
// True when the condition compiles to a boolean (an odd number of double
// quotes is refused).
bool EsCondicionValida(const QString& sCond);
// On success appends the names of the fields the condition reads to slVars.
bool EsCondicionValidaListVar(const QString& sCond, QStringList& slVars);
// False for an empty text; else true when the condition compiled to a boolean
// and ran; fResul is true when its value is 1.
bool EvaluaCondicion(const QString& sCond, bool& fResul);
// dResul starts missing (-1e300); true when the full program text compiled to
// a non-boolean and ran. The caller wraps the expression itself.
bool EvaluaExpAri(const QString& sProg, double& dResul);
// Runs the compiled condition stored in ms; fResul is true when its value is 1.
bool EvaluaCondicionCompilada(const QByteArray& ms, bool& fResul);
