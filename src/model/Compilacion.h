#pragma once
// What the model asks of the expression compiler and of the checking layer
// while it reads, writes and edits conditions.
#include <QByteArray>
#include <QString>
#include <optional>

class TExpComp;

// Compiles "RESULT:=" + condition + ";" with the study's shared compiler. An
// empty condition answers true and changes nothing; a macro placeholder
// answers false uncompiled. A compile error adds "context: condition" to the
// study's slErrores. With fGuardar the code is stored: against the reference
// code pRef when given (sCodComp only), else in full (sCodComp and mst).
bool CompilaCondicion(TExpComp* pExp, const QString& sContexto, bool fGuardar, const QByteArray* pRef = nullptr);

// Direct compile of the holder's condition without a context: without an
// error sCodComp takes the JSON code and mst the binary code; true then.
// On an error the holder loses both codes, keeps its binary code only
// (ConservaBinario) or keeps both (ConservaTodo).
enum class TFalloDirecta { Vacia, ConservaBinario, ConservaTodo };
bool CompilaCondicionDirecta(TExpComp& exp, TFalloDirecta fallo = TFalloDirecta::Vacia);

// Compiles the "EXP(" part of a reference or default value. sCodigo takes the
// code text (against pRef when given); without pRef the binary code is
// returned too.
std::optional<QByteArray> CompilaExpReferencia(const QString& sTexto, const QByteArray* pRef, QString& sCodigo);

// Collections of a save: they do nothing while no save collects.
void AnalizaDependencias(const QString& sExpresion, const QString& sVariable);
void RecogeDestinosBotones(const QString& sTexto);
// True when the text calls "GPS(".
bool UsaGPS(const QString& sTexto);

// True when the code has no condition, or its compiled condition gives 1 at
// design time.
bool EvaluaCondicionCodigo(int nVar, int nCod);
