/*
 * Copies one language's translations from a texts file into the study's two automatic-text lists,
 * "textos" and "pagaa", through one shared lambda that either creates entries or looks them up by
 * ID. The file is read before the study is checked, so a read error is raised even with no study
 * open.
 */
#include "model/TextosAuto.h"

#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "common/TextosAutoArchivo.h"

void CargarTextosAutoIdioma(int nIdioma, const QString& sDescripcion, bool fCrear, int nFuente)
{
    const json::object doc = LeerArchivoTextosAuto(nFuente);
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    const qint64 nLeng = BuscarIdiomaTextos(doc, sDescripcion).value_or(0);
    auto cargar = [&](std::string_view sLista, TListaPropia<TTXTAuto>& lista, TTXTAuto* (*buscar)(int)) {
        RecorrerTraduccionesIdioma(doc, sLista, nLeng, [&](qint64 nId, const QString& sTrad) {
            TTXTAuto* t = nullptr;
            if (fCrear) {
                auto nuevo = std::make_unique<TTXTAuto>();
                nuevo->id = int(nId);
                t = nuevo.get();
                lista.Add(std::move(nuevo));
            } else {
                t = buscar(int(nId));
            }
            // A null here is an ID the study lacks; its translation is skipped.
            if (t) t->GuardaTxtAuto(nIdioma, sTrad);
        });
    };
    cargar("textos", e->ilTextosAuto, BuscaTextoAuto);
    cargar("pagaa", e->ilPagAuto, BuscaPagAuto);
}
