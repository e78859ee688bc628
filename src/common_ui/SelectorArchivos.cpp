/*
 * Answers a file request through the installed selector if there is one, otherwise through Qt's
 * own dialog. The selector sits in a function-level static, created on first use. The answer
 * struct starts as cancelled and DialogoQt changes that only once a file has been chosen.
 */
#include "common_ui/SelectorArchivos.h"

#include "common/Traduccion.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>
#include <QSortFilterProxyModel>

namespace {
// The file list in the interface language: folders' kind and the dates by
// the program's locale (Qt's own list writes them by the system's).
class TListaArchivos : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    QVariant data(const QModelIndex& i, int role) const override
    {
        auto* fs = qobject_cast<QFileSystemModel*>(sourceModel());
        // Column 2 is the kind and column 3 the date in QFileSystemModel; the rest, other roles
        // included, is answered by the base class.
        if (fs && role == Qt::DisplayRole && i.isValid()) {
            const QModelIndex o = mapToSource(i);
            if (i.column() == 2 && fs->isDir(o)) return Tr("Carpeta");
            if (i.column() == 3) return QLocale().toString(fs->lastModified(o), QLocale::ShortFormat);
        }
        return QSortFilterProxyModel::data(i, role);
    }
};

TSelectorArchivos& Selector()
{
    static TSelectorArchivos s;
    return s;
}

TRespuestaArchivo DialogoQt(const TPeticionArchivo& p)
{
    QFileDialog dlg(QApplication::activeWindow(), p.sTitulo, p.sCarpeta);
    // The proxy model works only with Qt's own dialog, so the native one is turned off first.
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setProxyModel(new TListaArchivos(&dlg));
    dlg.setAcceptMode(p.fGuardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(p.fGuardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!p.slFiltros.isEmpty()) {
        dlg.setNameFilters(p.slFiltros);
        // Clamped to the list: with three filters, 0 selects the first and 9 the third.
        int i = qBound(1, p.nIndice, int(p.slFiltros.size()));
        dlg.selectNameFilter(p.slFiltros.at(i - 1));
    }
    if (!p.sNombre.isEmpty()) dlg.selectFile(p.sNombre);
    TRespuestaArchivo r;
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return r;
    r.fCancelado = false;
    r.sRuta = dlg.selectedFiles().first();
    // indexOf gives -1 for a filter not in the list, so 0 means none.
    r.nIndice = int(p.slFiltros.indexOf(dlg.selectedNameFilter())) + 1;
    return r;
}
}   // namespace

void EstablecerSelectorArchivos(TSelectorArchivos selector) { Selector() = std::move(selector); }

TRespuestaArchivo ElegirArchivo(const TPeticionArchivo& p)
{
    return Selector() ? Selector()(p) : DialogoQt(p);
}
