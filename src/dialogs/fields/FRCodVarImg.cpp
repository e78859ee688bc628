#include "dialogs/fields/FRCodVarImg.h"

#include "common/ArchivosSinMayusculas.h"
#include "common/Imagenes.h"
#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/EstiloDialogos.h"
#include "common_ui/RegistroDialogos.h"
#include "common_ui/SelectorArchivos.h"
#include "dialogs/fields/FRCodVarImgOpc.h"
#include "model/EstudioActual.h"
#include "editing/MediaEstudio.h"
#include "model/TEstudioQue.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

QPushButton* Boton(QWidget* padre, const char* sNombre, const QString& sTexto)
{
    auto* b = new QPushButton(sTexto, padre);
    b->setObjectName(QLatin1String(sNombre));
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The file named sNombre in the folder, found without letter case; empty when none.
QString EnCarpeta(const QString& sCarpeta, const QString& sNombre)
{
    if (sCarpeta.isEmpty() || !EsNombreArchivoPlano(sNombre)) return QString();
    return BuscarArchivoSinMayusculas(sCarpeta, sNombre);
}

}   // namespace

TFormCodVarImg::TFormCodVarImg(QWidget* formPadre) : QDialog(formPadre)
{
    setObjectName(QStringLiteral("FormCodVarImg"));
    setWindowTitle(Tr("Imágenes de códigos"));
    PonerFondoDialogo(this);
    resize(720, 420);
    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    btnFichero = Boton(this, "btnFichero", Tr("Fichero"));
    btnEliminar = Boton(this, "btnEliminar", Tr("Eliminar"));
    btnCopiar = Boton(this, "btnCopiar", Tr("Copiar"));
    btnPegar = Boton(this, "btnPegar", Tr("Pegar"));
    btnOpciones = Boton(this, "btnOpciones", Tr("Opciones"));
    for (QPushButton* b : {btnFichero, btnEliminar, btnCopiar, btnPegar, btnOpciones}) barra->addWidget(b);
    barra->addStretch();
    raiz->addLayout(barra);
    btnFichero->setEnabled(false);
    gridcod = new TAdvStringGrid(this);
    gridcod->setObjectName(QStringLiteral("gridcod"));
    raiz->addWidget(gridcod, 1);
    auto* pie = new QHBoxLayout;
    btnAyuda = Boton(this, "btnAyuda", Tr("Ayuda"));
    pie->addWidget(btnAyuda);
    pie->addStretch();
    btnAceptar = Boton(this, "btnAceptar", Tr("&Aceptar"));
    btnCancelar = Boton(this, "btnCancelar", Tr("&Cancelar"));
    btnAceptar->setFocusPolicy(Qt::StrongFocus);
    btnCancelar->setFocusPolicy(Qt::StrongFocus);
    pie->addWidget(btnAceptar);
    pie->addWidget(btnCancelar);
    raiz->addLayout(pie);

    edicion = new TEdicionGrid(this);
    param.tipo = TTipoGrid::Elementos;
    param.editores[3] = TEditorColumna::Texto(4096);
    param.nUltimaColMovil = 3;
    param.F = 3;
    param.pegado.nColInicio = 1;
    param.pegado.fRecortar = true;
    param.pegado.nUltimaCol = 3;
    param.borrado.forma = TBorradoGrid::VaciarColumnas;
    param.borrado.columnas = {3};
    param.fAtajos = false;
    param.fnAlAbrir = [this](int c, int) {
        btnFichero->setEnabled(c == 3);
        return true;
    };
    param.fnAlGuardar = [this](int, int) { btnFichero->setEnabled(false); };
    gridcod->SetFixedRows(1);
    gridcod->SetFixedCols(1);
    gridcod->SetColCount(6);
    gridcod->SetRowCount(2);
    gridcod->setColumnHidden(4, true);
    gridcod->setColumnHidden(5, true);
    gridcod->SetTipoColumna(1, TTipoColumnaGrid::Html);
    gridcod->SetColWidths(0, 30);
    gridcod->SetColWidths(1, 240);
    gridcod->SetColWidths(2, 90);
    gridcod->SetColWidths(3, 280);
    gridcod->SetSeleccionFilas(true);
    edicion->AnadirGrid(gridcod, param, this);
    connect(gridcod, &TAdvStringGrid::CopiarPedido, this, &TFormCodVarImg::Copiar);
    connect(gridcod, &TAdvStringGrid::PegarPedido, this, &TFormCodVarImg::Pegar);

    connect(btnFichero, &QPushButton::clicked, this, &TFormCodVarImg::Fichero);
    connect(btnEliminar, &QPushButton::clicked, this, &TFormCodVarImg::Eliminar);
    connect(btnCopiar, &QPushButton::clicked, this, &TFormCodVarImg::Copiar);
    connect(btnPegar, &QPushButton::clicked, this, &TFormCodVarImg::Pegar);
    connect(btnOpciones, &QPushButton::clicked, this, &TFormCodVarImg::Opciones);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10068); });
    connect(btnAceptar, &QPushButton::clicked, this, &TFormCodVarImg::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [] { MostrarAyuda(10068); });
}

void TFormCodVarImg::Cargar(const QStringList& slNumeros, const QStringList& slTextos, const QStringList& slValores,
                            const QStringList& slImagenes)
{
    const int n = int(slTextos.size());
    nCodigos = n;
    gridcod->BeginUpdate();
    gridcod->SetRowCount(std::max(2, n + 1));
    for (int r = 1; r < gridcod->RowCount(); ++r) gridcod->Celdas().LimpiarFila(r);
    for (int i = 0; i < n; ++i) {
        gridcod->SetCells(0, i + 1, slNumeros.value(i, QString::number(i + 1)));
        gridcod->SetCells(1, i + 1, slTextos.value(i));
        gridcod->SetCells(2, i + 1, slValores.value(i));
        gridcod->SetCells(3, i + 1, slImagenes.value(i));
    }
    gridcod->EndUpdate();
    slDelEstudio = slImagenes;
    gridcod->SetCelda(3, 1);
}

void TFormCodVarImg::showEvent(QShowEvent* e)
{
    for (int c = 1; c <= 3; ++c) gridcod->SetCells(c, 0, QStringList{Tr("Nombre"), Tr("Definición"), Tr("Imagen")}[c - 1]);
    if (nTam == 0) nTam = 50;
    QDialog::showEvent(e);
}

void TFormCodVarImg::Eliminar()
{
    if (edicion->EditorAbierto()) edicion->SalirEditor();
    const TRectGrid sel = gridcod->Selection();
    for (int r = std::max(1, sel.Top); r <= std::min(sel.Bottom, NumFilas()); ++r) gridcod->SetCells(3, r, QString());
}

void TFormCodVarImg::Copiar()
{
    const TRectGrid sel = gridcod->Selection();
    QString s;
    for (int r = std::max(1, sel.Top); r <= std::min(sel.Bottom, NumFilas()); ++r)
        s += gridcod->Cells(1, r) + u'\t' + gridcod->Cells(2, r) + u'\t' + gridcod->Cells(3, r) + u' ' + u'\t' +
             gridcod->Cells(4, r) + QStringLiteral("\r\n");
    if (!s.isEmpty()) TMisc::EscribirTextoPort(s);
}

void TFormCodVarImg::Pegar()
{
    QString sTexto = TMisc::LeerTextoPort();
    if (sTexto.isEmpty() || NumFilas() < 1) return;
    sTexto.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    sTexto.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    if (edicion->EditorAbierto()) edicion->SalirEditor();
    gridcod->BeginUpdate();
    PegarGrid(gridcod->Celdas(), param, sTexto, std::max(1, gridcod->Row()));
    gridcod->EndUpdate();
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}

void TFormCodVarImg::Fichero()
{
    QLineEdit* e = edicion->EditTexto(gridcod);
    if (!e || !edicion->EditorAbierto()) return;
    TPeticionArchivo p;
    p.sTitulo = Tr("Imagen");
    p.slFiltros = {QStringLiteral("All (*.gif *.jpg *.jpeg *.bmp *.png)"), QStringLiteral("GIF Image (*.gif)"),
                   QStringLiteral("JPEG Image File (*.jpg)"), QStringLiteral("JPEG Image File (*.jpeg)"),
                   QStringLiteral("Bitmaps (*.bmp)"), QStringLiteral("PNG Image (*.png)"), QStringLiteral("Icons (*.ico)"),
                   QStringLiteral("Enhanced Metafiles (*.emf)"), QStringLiteral("Metafiles (*.wmf)")};
    const TRespuestaArchivo r = ElegirArchivo(p);
    if (r.fCancelado) return;
    if (e->maxLength() < r.sRuta.size()) e->setMaxLength(int(r.sRuta.size()));
    e->setText(r.sRuta);
    e->setFocus();
}

void TFormCodVarImg::Opciones()
{
    TFormCodVarImgOpc f(this);
    f.Cargar(nTam, fMostrarCod, fMostrarZoom, nPosMostrarCod, nTamText, fCentrarCod);
    if (EjecutarModal(f) != QDialog::Accepted) return;
    nTam = f.nTam;
    fMostrarCod = f.fMostrarCod;
    fMostrarZoom = f.fMostrarZoom;
    nPosMostrarCod = f.nPosMostrarCod;
    nTamText = f.nTamText;
    fCentrarCod = f.fCentrarCod;
}

bool TFormCodVarImg::Aceptar()
{
    if (edicion->EditorAbierto()) edicion->SalirEditor();
    const QString sEstudio = gEdicion.sDirEstudio;
    for (int r = 1; r <= NumFilas(); ++r) {
        const QString sCelda = gridcod->Cells(3, r);
        if (sCelda.isEmpty() || EsIdentificadorMacro(sCelda)) {
            gridcod->SetCells(4, r, QStringLiteral("0"));
            gridcod->SetCells(5, r, QStringLiteral("0"));
            continue;
        }
        const QString sRuta = QString(sCelda).replace(u'\\', u'/');
        // A name read from the study stands for its bare file name in the study
        // folder; only a name given in this dialog is brought in from outside.
        const bool fDelEstudio = r - 1 < slDelEstudio.size() && slDelEstudio[r - 1] == sCelda;
        const QString sNombre = QFileInfo(sRuta).fileName();
        const bool fPlano = fDelEstudio || sRuta == sNombre;
        QString sFichero;
        if (fPlano && sNombre.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
            sFichero = EnCarpeta(sEstudio + QStringLiteral("original_files"), sNombre);
            if (sFichero.isEmpty()) sFichero = EnCarpeta(sEstudio, sNombre);
            if (!sFichero.isEmpty()) gridcod->SetCells(3, r, sNombre);
        } else {
            QString sOrigen = fPlano ? EnCarpeta(sEstudio, sNombre) : sRuta;
            if (!sOrigen.isEmpty() && QFileInfo(sOrigen).isFile()) {
                // A declined overwrite keeps the file of that name in the study folder.
                CopiaImagenEstudio(sOrigen, nullptr);
                const QString sFinal = QFileInfo(sOrigen).fileName();
                sFichero = EnCarpeta(sEstudio, sFinal);
                if (!sFichero.isEmpty()) gridcod->SetCells(3, r, sFinal);
            }
        }
        const QSize tam = sFichero.isEmpty() ? QSize() : QImageReader(sFichero).size();
        if (!tam.isValid() || tam.isEmpty()) {
            MostrarMensajeAviso(sCelda + QStringLiteral(": ") + Tr("El fichero no contine una imagen válida,"),
                                Tr("Imágenes en códigos"));
            return false;
        }
        gridcod->SetCells(4, r, QString::number(tam.width()));
        gridcod->SetCells(5, r, QString::number(tam.height()));
    }
    return true;
}

void TFormCodVarImg::btnAceptarClick()
{
    if (Aceptar()) accept();
}
