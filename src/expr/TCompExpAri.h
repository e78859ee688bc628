#pragma once
// TCompExpAri: compiles one statement of the expression language (a name,
// ":=" and an expression; conditions are "RESULT:=" + condition + ";") into
// the quadruple code of its TEjeCodComp, checking types, reporting numbered
// errors and recovering so that one text can yield several messages.
#include "expr/TAnaLex.h"
#include "expr/TEjeCodComp.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <memory>
#include <vector>

class QIODevice;

// The compiler's code object; the code comparison also rewrites pool entries.
class TCodigoCompilador : public TEjeCodComp {
public:
    using TEjeCodComp::TEjeCodComp;
    void PonCadena(int nI, const QString& s) { slCadenas[nI] = s; }
};

class TCompExpAri : public TAnaLex {
public:
    explicit TCompExpAri(TEstudioQue* est = nullptr, const QString& lin = QString(), bool fVer = false);
    ~TCompExpAri() override;
    TCompExpAri(const TCompExpAri&) = delete;
    TCompExpAri& operator=(const TCompExpAri&) = delete;

    void CambiarEstudio(TEstudioQue* est);
    // Arms the next compilation.
    void NuevaExpresion(const QString& sCad);
    // Compiles lineas when it changed since the last compilation; afterwards
    // mal, tipoRes, sError and sCod describe the result.
    void OpeExpAri();
    // Verbosity: error lines and summaries in sError, the listing in sCod.
    void SetGenTexto(bool Value);

    // Runs the code once when nModo >= 0.
    void Calcular(int nModo);
    double GetResultado() const;
    bool EstaVar(int nI) const;
    const QStringList& ListaVarUtil() const;
    TEjeCodComp& CodComp();
    const TEjeCodComp& CodComp() const;

    // The code's JSON text (both) and the Base64 of its binary form.
    QString Mostrar();
    QString MostrarJSON();
    QString MostrarBase64() const;

    // Stored form: the source text (32-bit count, UTF-16LE), then the code.
    void Guardar(QIODevice& st) const;
    QByteArray Guardar() const;
    // False when the stream is short or its code block unreadable. The text is
    // marked modified, so the next OpeExpAri compiles it afresh.
    bool Abrir(QIODevice& st);

    // True when the last compiled code equals the code stored in mst. Pool
    // entries that differ are normalised in place (quotes) before comparing.
    bool Comparar(QIODevice& mst);
    bool Comparar(const QByteArray& mst);
    // The optimised JSON form and the notation conversions (CodigoOptimizado.h).
    QString MostrarJSONOptimizado(QIODevice* mst);
    QString MostrarJSONOptimizado(const QByteArray* mst);
    QString MostrarJSONOptimizado(std::nullptr_t) { return Mostrar(); }
    QString ConvExp3a4(const QString& sCad) const;
    QString ConvExp4a3(const QString& sCad) const;

    TEstudioQue* Estudi = nullptr;
    int desp = 1;                 // temporaries made so far, plus one
    int niv = 0;
    int arg = 0;                  // argument counter of a list of values
    bool fLisVar = false;         // an expression list is being read
    bool fFinLisVar = false;      // an expression list waits for its comparison
    bool fModificado = true;      // the text changed since the last compilation
    Simbolos antsim = vaciosim;   // the last token accepted (the lexer keeps its own)
    bool existeerror = false;     // missing-token messages are held back until a token is accepted
    bool mal = false;             // the last compilation failed
    TipoObj tipoRes = tvacio;
    QString sError;               // report of the last compilation made with verbosity
    QString sCod;                 // listing of the last compilation
    QString lineas;               // the source text
    quint64 nCompilaciones = 0;   // compilations made, to tell one from the next

private:
    // An operand: its argument, type, and false and true jump lists (a
    // boolean has only the lists). tv is the answer type of a field operand.
    struct TOperando {
        TArgumento a;
        TipoObj tipo = tvacio;
        int lf = 0;
        int lv = 0;
        TTipoVar tv = tvNoDef;
    };

    // Statement and expression rules.
    void InstSimple();
    TOperando RestoInstSimple();
    TOperando Logica(bool fY);   // "O" over and-expressions, or "Y" over comparisons
    TOperando Relacion();
    void ComparaLista(Simbolos op, const TOperando& unico, TOperando& res);
    TOperando Aritmetica(bool fTermino);   // simple expression or term
    TOperando Factor();
    TOperando FactorParentesis();
    TOperando FactorNombre();
    TOperando Constante();
    bool Operador(int nConjunto, int nMensaje, int nRecuperacion, Simbolos& op);

    // Built-in function calls (FuncionesInternas.cpp).
    TOperando FuncionInterna();
    TipoObj ListaArgumentos(std::vector<TOperando>& lista);
    TipoObj ListaVariables(std::vector<TOperando>& lista);
    bool EsCuota(const QString& sTexto);
    TOperando Temporal(TTipoVar tipo, TipoObj tipoObj);
    static bool TiposCompatibles(TipoObj a, TipoObj b);

    // Recovery and messages.
    void Acepta(Simbolos s, int n);
    void CompruebaSimbolo(const TConjuntoSimbolos& inicio, int n, int k);
    bool CompruebaSimbolo(int nInicio, int n, int k);
    void MarcaError(int n) { MenError(n); }
    bool Resuelve(const QString& sNombre, TOperando& op);
    TOperando SaltosDeCampo(const TOperando& campo);
    void Emite(Nemo cod, const TArgumento& a1, const TArgumento& a2, const TArgumento& res);
    int SI() const;

    // A pool entry for a text of the expression; a character the stored
    // code page cannot hold is a compile error naming it.
    int InsTexto(const QString& sTexto);

    std::unique_ptr<TCodigoCompilador> CodigoComp;
    int nProfundidad = 0;          // factors being read, one inside the other
    bool fDemasiadoProfundo = false;
};

// Deepest nesting of factors a condition may have.
inline constexpr int nMaxAnidamiento = 500;
// The message of a condition nested deeper than that.
QString MensajeAnidamientoExcesivo();

// The expression type of an answer type; terror for types without one.
TipoObj TipoObjDeTipoVar(int nTipo);

// Shared by the code comparisons. A pool text wrapped in double quotes loses
// them and its inner double quotes become single ones.
QString NormalizaCadenaPool(QString s);
// Argument equality of the comparisons: a null own argument is not compared,
// and a label only counts as the result argument (fResultado).
bool ArgumentoIgual(const TArgumento& propio, const TArgumento& ref, bool fResultado);
