#pragma once
// The exchange with the AI translation service, without the dialog: request
// bodies, the texts collected from the translation grid, the batches of 100,
// the request and reply files, and the write-back into the grid's rows.
#include "common/JsonUtil.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <stdexcept>
#include <vector>

class TCeldasGrid;

constexpr int nTextosLoteIA = 100;

// The service's address and wait (database.urltraduccion, https by default;
// database.esperatraduccion, seconds of a whole request).
QString UrlTraduccionIA();
int SegundosTraduccionIA();
extern const char* const sUrlTraduccionDefecto;

// A client or installation id that is not an integer.
class EErrorConversionIA : public std::runtime_error {
public:
    explicit EErrorConversionIA(const QString& s) : std::runtime_error(s.toStdString()), sMensaje(s) {}
    QString Mensaje() const { return sMensaje; }

private:
    QString sMensaje;
};

// The members shared by both requests; raises EErrorConversionIA.
json::object PeticionTraduccion(const QString& sISODef, const QString& sISOIdioma, const QString& sClientId,
                                const QString& sInstalId);
// Compact, every character outside ASCII as a \u escape.
QByteArray TextoPeticionIA(const json::object& o);

// Posts the body to /api/v1/translate ("una") or /api/v1/translate/bulk
// (anything else) with the key; the reply as UTF-8. Raises EErrorHttp.
QString PostTraduccionIA(const QString& sTipo, const QString& sClave, const QByteArray& cuerpo);

struct TTextoIA {
    QString sTexto;
    int nFila = 0;
};
// Rows in the order given (the rows as shown): column 3 not blank, and with
// fNoTraducidos column 4 blank.
std::vector<TTextoIA> RecogerTextosIA(const TCeldasGrid& g, const std::vector<int>& filas, bool fNoTraducidos);
// ceil(n / 100).
int NumeroLotesIA(int nTextos);

// One batch's reply into column 4 of its rows: element i of "results" goes to
// text nDesde + i; elements past the batch are ignored. The count applied.
int AplicarRespuestaLote(const json::object& respuesta, TCeldasGrid& g, const std::vector<TTextoIA>& textos, int nDesde,
                         int nHasta);

struct TTraduccionTodos {
    // Posts one batch body and returns the reply; raises on failure.
    std::function<QString(const QByteArray&)> Llamar;
    std::function<void(const QString&)> Aviso;   // the API warning of a failed batch
    std::function<void()> Paso;                  // after each call that returned
};
// Every batch in order: api<k>.json, the call, apiretorno<k>.json and the
// write-back; a failed batch warns and the next goes on. The count applied.
int TraducirLotes(const json::object& base, const std::vector<TTextoIA>& textos, const QString& sCarpeta, TCeldasGrid& g,
                  const TTraduccionTodos& t);
// "Se ha producido un error en la llamada a la API" CR LF and the reason.
QString AvisoLlamadaAPI(const QString& sError);
// "Proceso de traducción terminado. " CR "Se han traducido <n> textos."
QString MensajeFinTraduccion(int n);
