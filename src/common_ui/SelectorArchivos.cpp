#include "common_ui/SelectorArchivos.h"

#include <QApplication>
#include <QFileDialog>

namespace {
TSelectorArchivos& Selector()
{
    static TSelectorArchivos s;
    return s;
}

TRespuestaArchivo DialogoQt(const TPeticionArchivo& p)
{
    QFileDialog dlg(QApplication::activeWindow(), p.sTitulo, p.sCarpeta);
    dlg.setAcceptMode(p.fGuardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(p.fGuardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!p.slFiltros.isEmpty()) {
        dlg.setNameFilters(p.slFiltros);
        int i = qBound(1, p.nIndice, int(p.slFiltros.size()));
        dlg.selectNameFilter(p.slFiltros.at(i - 1));
    }
    if (!p.sNombre.isEmpty()) dlg.selectFile(p.sNombre);
    TRespuestaArchivo r;
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return r;
    r.fCancelado = false;
    r.sRuta = dlg.selectedFiles().first();
    r.nIndice = int(p.slFiltros.indexOf(dlg.selectedNameFilter())) + 1;
    return r;
}
}   // namespace

void EstablecerSelectorArchivos(TSelectorArchivos selector) { Selector() = std::move(selector); }

TRespuestaArchivo ElegirArchivo(const TPeticionArchivo& p)
{
    return Selector() ? Selector()(p) : DialogoQt(p);
}
