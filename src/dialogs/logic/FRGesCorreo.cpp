/*
 * Edits one e-mail action text as separate fields and turns them back into text. Leer parses the
 * text into the widgets, the user edits and picks attachments, Aceptar checks the values and
 * copies files into the study folder, and Componer builds the new text. Aceptar belongs before
 * Componer, because it replaces attachment paths with bare file names in the same line edits that
 * Componer reads. Two lists steer the copying: slLeidos holds the entries that came with the text,
 * slElegidos the paths picked in this dialog.
 */
#include "dialogs/logic/FRGesCorreo.h"

#include "common/Imagenes.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/EstiloDialogos.h"
#include "common_ui/SelectorArchivos.h"
#include "model/EstudioActual.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace {

// A tag added to the text format has to be added here too, or Aceptar would let it into a value.
const char* const aEtiquetas[] = {"#EMAIL#", "#CC#", "#CCO#", "#ASUNTO#", "#ADJUNTODIN#", "#FORMATO#", "#ADJUNTOEST#",
                                  "#CUERPO#"};

// The parent owns the new widget, so nothing here deletes it.
template <class W>
W* Control(QWidget* padre, const char* sNombre)
{
    auto* w = new W(padre);
    w->setObjectName(QLatin1String(sNombre));
    return w;
}

QPushButton* Boton(QWidget* padre, const char* sNombre, const QString& sTexto)
{
    auto* b = Control<QPushButton>(padre, sNombre);
    b->setText(sTexto);
    // Push buttons in a QDialog are auto-default, so Enter in a line edit would otherwise press
    // one of them.
    b->setAutoDefault(false);
    return b;
}

// Copies a file whole (temporary file, then rename) over the destination.
bool CopiarEntero(const QString& sOrigen, const QString& sDestino)
{
    QFile f(sOrigen);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QSaveFile g(sDestino);
    if (!g.open(QIODevice::WriteOnly)) return false;
    const QByteArray b = f.readAll();
    // readAll gives an empty array both for an empty file and for a failed read, so error() tells
    // them apart. A short write cancels too, which leaves an existing destination as it was.
    if (f.error() != QFileDevice::NoError || g.write(b) != b.size()) {
        g.cancelWriting();
        return false;
    }
    return g.commit();
}

}   // namespace

TFormGesCorreo::TFormGesCorreo(QWidget* formPadre) : QDialog(formPadre)
{
    setObjectName(QStringLiteral("FormGesCorreo"));
    setWindowTitle(Tr("Gestión de correo"));
    PonerFondoDialogo(this);
    resize(620, 560);
    auto* raiz = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    EdtPara = Control<QLineEdit>(this, "EdtPara");
    EdtCC = Control<QLineEdit>(this, "EdtCC");
    EdtCCO = Control<QLineEdit>(this, "EdtCCO");
    EdtAsunto = Control<QLineEdit>(this, "EdtAsunto");
    form->addRow(Tr("Para"), EdtPara);
    form->addRow(Tr("CC"), EdtCC);
    form->addRow(Tr("CCO"), EdtCCO);
    form->addRow(QString(), new QLabel(Tr("Para múltiples destinararios separe mediante punto y coma.") +
                                           QStringLiteral(" Ej: uno@dominio.es;dos@dominio.es"), this));
    form->addRow(Tr("Asunto"), EdtAsunto);
    raiz->addLayout(form);

    // Builds one attachment group and stores its line edit and button in the members passed by
    // reference. It returns the group's layout so that the dynamic group can also take the format
    // buttons; the static group ignores it.
    auto adjuntos = [&](const QString& sTitulo, const char* sLista, const char* sBoton, QLineEdit*& lista,
                        QPushButton*& boton) {
        auto* g = new QGroupBox(sTitulo, this);
        auto* v = new QVBoxLayout(g);
        auto* h = new QHBoxLayout;
        lista = Control<QLineEdit>(g, sLista);
        boton = Boton(g, sBoton, QStringLiteral("..."));
        boton->setToolTip(Tr("Pegar"));
        h->addWidget(lista);
        h->addWidget(boton);
        v->addLayout(h);
        v->addWidget(new QLabel(Tr("Separe mediante punto y coma. "), g));
        raiz->addWidget(g);
        return v;
    };
    QVBoxLayout* vDin = adjuntos(Tr("Ficheros adjuntos dinámicos"), "Editdinamicos", "btnDinamicos", Editdinamicos,
                                 btnDinamicos);
    auto* Radioformato = Control<QGroupBox>(this, "Radioformato");
    Radioformato->setTitle(Tr("Formato salida"));
    auto* hf = new QHBoxLayout(Radioformato);
    // Sharing Radioformato as parent makes the two buttons exclusive, so testing rbPdf alone tells
    // the format.
    rbDocx = new QRadioButton(QStringLiteral("docx"), Radioformato);
    rbPdf = new QRadioButton(QStringLiteral("pdf"), Radioformato);
    rbDocx->setChecked(true);
    hf->addWidget(rbDocx);
    hf->addWidget(rbPdf);
    vDin->addWidget(Radioformato);
    adjuntos(Tr("Ficheros adjuntos estáticos"), "Editestaticos", "btnEstaticos", Editestaticos, btnEstaticos);

    raiz->addWidget(new QLabel(Tr("Mensaje"), this));
    Cuerpo = Control<QPlainTextEdit>(this, "Cuerpo");
    raiz->addWidget(Cuerpo, 1);
    btnEditorHtml = Boton(this, "btnEditorHtml", Tr("Editor html"));
    raiz->addWidget(btnEditorHtml, 0, Qt::AlignLeft);

    auto* pie = new QHBoxLayout;
    btnAyuda = Boton(this, "btnAyuda", Tr("Ayuda"));
    btnAceptar = Boton(this, "btnAceptar", Tr("&Aceptar"));
    btnCancelar = Boton(this, "btnCancelar", Tr("&Cancelar"));
    pie->addWidget(btnAyuda);
    pie->addStretch();
    pie->addWidget(btnAceptar);
    pie->addWidget(btnCancelar);
    raiz->addLayout(pie);

    connect(btnDinamicos, &QPushButton::clicked, this, &TFormGesCorreo::btnDinamicosClick);
    connect(btnEstaticos, &QPushButton::clicked, this, &TFormGesCorreo::btnEstaticosClick);
    connect(btnEditorHtml, &QPushButton::clicked, this, &TFormGesCorreo::btnEditorHtmlClick);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(20180006); });
    connect(btnAceptar, &QPushButton::clicked, this, [this] {
        if (Aceptar()) accept();
    });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// When LeerCorreo returns false, the widgets and slLeidos keep what they had.
void TFormGesCorreo::Leer(const QString& sTexto)
{
    TDatosCorreo d;
    // Seeds the format with the current choice, so the buttons stay as they are if LeerCorreo does
    // not set it.
    d.nFormato = rbPdf->isChecked() ? 1 : 0;
    if (!LeerCorreo(sTexto, d)) return;
    EdtPara->setText(d.sPara);
    EdtCC->setText(d.sCC);
    EdtCCO->setText(d.sCCO);
    EdtAsunto->setText(d.sAsunto);
    Editdinamicos->setText(d.sDinamicos);
    Editestaticos->setText(d.sEstaticos);
    Cuerpo->setPlainText(d.sCuerpo);
    // The raw entries are kept for Aceptar to compare with the edited lists. An empty field adds
    // one empty entry, which does no harm because Aceptar skips empty entries first.
    slLeidos = d.sDinamicos.split(QLatin1Char(';')) + d.sEstaticos.split(QLatin1Char(';'));
    (d.nFormato == 1 ? rbPdf : rbDocx)->setChecked(true);
}

QString TFormGesCorreo::Componer() const
{
    // The values follow the member order of TDatosCorreo, so reordering that struct would mix up
    // the fields without an error. The last one is 1 for pdf and 0 for docx.
    TDatosCorreo d{EdtPara->text(),       EdtCC->text(),         EdtCCO->text(),         EdtAsunto->text(),
                   Editdinamicos->text(), Editestaticos->text(), Cuerpo->toPlainText(), rbPdf->isChecked() ? 1 : 0};
    return ComponerCorreo(d);
}

void TFormGesCorreo::AnadirAdjunto(QLineEdit* lista, const QString& sRuta, const QStringList& slExtensiones)
{
    // suffix() takes what follows the last dot, so informe.v2.Docx gives .DOCX; slExtensiones must
    // hold upper-case entries with their dot.
    const QString sExt = QLatin1Char('.') + QFileInfo(sRuta).suffix().toUpper();
    if (!slExtensiones.contains(sExt)) {
        MostrarMensajeAviso(Tr("La extensión del fichero no es correcta."), Tr("Ficheros adjuntos"));
        return;
    }
    // Marks the path as picked here, which makes Aceptar copy it even when the same entry came
    // with the text.
    slElegidos << sRuta;
    lista->setText(lista->text().isEmpty() ? sRuta : lista->text() + QLatin1Char(';') + sRuta);
}

void TFormGesCorreo::btnDinamicosClick()
{
    TPeticionArchivo p;
    p.slFiltros = {QStringLiteral("Microsoft Word(*.docx)")};
    const TRespuestaArchivo r = ElegirArchivo(p);
    if (!r.fCancelado) AnadirAdjunto(Editdinamicos, r.sRuta, {QStringLiteral(".DOCX")});
}

void TFormGesCorreo::btnEstaticosClick()
{
    TPeticionArchivo p;
    p.slFiltros = {QStringLiteral("All (*.pdf *.docx *.xlsx *.jpg *.jpeg *.bmp *.png *.gif)"),
                   QStringLiteral("Archivos pdf(*.pdf)"), QStringLiteral("Microsoft Word(*.docx)"),
                   QStringLiteral("Microsoft Excel(*.xlsx)"), QStringLiteral("JPEG Image File (*.jpg)"),
                   QStringLiteral("JPEG Image File (*.jpeg)"), QStringLiteral("PNG Image File  (*.png)"),
                   QStringLiteral("GIF Image (*.gif)")};
    const TRespuestaArchivo r = ElegirArchivo(p);
    if (!r.fCancelado)
        AnadirAdjunto(Editestaticos, r.sRuta,
                      {QStringLiteral(".GIF"), QStringLiteral(".JPG"), QStringLiteral(".JPEG"), QStringLiteral(".BMP"),
                       QStringLiteral(".PNG"), QStringLiteral(".PDF"), QStringLiteral(".DOCX"), QStringLiteral(".XLSX")});
}

void TFormGesCorreo::btnEditorHtmlClick()
{
    // Works on a copy, so Cuerpo changes only when EditarHTMLApp returns true.
    QString s = Cuerpo->toPlainText();
    s.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    // The pair goes first: replacing the lone newline before it would leave stray carriage
    // returns.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    s.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    if (EditarHTMLApp(s, QString())) Cuerpo->setPlainText(s);
}

bool TFormGesCorreo::Aceptar()
{
    // The format has no escape: a value holding a tag would read back wrongly.
    const struct {
        const QString sCampo;
        QString sValor;
    } campos[] = {{Tr("Para"), EdtPara->text()},
                  {Tr("CC"), EdtCC->text()},
                  {Tr("CCO"), EdtCCO->text()},
                  {Tr("Asunto"), EdtAsunto->text()},
                  {Tr("Ficheros adjuntos dinámicos"), Editdinamicos->text()},
                  {Tr("Ficheros adjuntos estáticos"), Editestaticos->text()},
                  {Tr("Mensaje"), Cuerpo->toPlainText()}};
    // All fields are checked before any file is copied, so a refused value leaves the study folder
    // unchanged. The match is case-sensitive: #CC# is refused, #cc# is not.
    for (const auto& c : campos)
        for (const char* sTag : aEtiquetas)
            if (c.sValor.contains(QLatin1String(sTag))) {
                MostrarMensajeAviso(Tr("El campo %1 contiene la etiqueta %2.").arg(c.sCampo, QLatin1String(sTag)),
                                    windowTitle());
                return false;
            }
    // Entries picked or typed here are copied under their lower-case bare name; bare names stay.
    for (QLineEdit* lista : {Editdinamicos, Editestaticos}) {
        if (lista->text().isEmpty()) continue;
        // The entries are edited in a separate list, so after a failed copy the line edit still
        // shows the paths, while files copied earlier stay in the study folder.
        QStringList sl = lista->text().split(QLatin1Char(';'));
        for (QString& sEntrada : sl) {
            if (sEntrada.isEmpty() || EsNombreArchivoPlano(sEntrada)) continue;
            if (slLeidos.contains(sEntrada) && !slElegidos.contains(sEntrada)) continue;
            // For example, /tmp/Informe.PDF is copied to informe.pdf in the study folder and the
            // entry becomes informe.pdf.
            const QString sNombre = QFileInfo(sEntrada).fileName().toLower();
            if (!CopiarEntero(sEntrada, QDir(gEdicion.sDirEstudio).filePath(sNombre))) {
                MostrarMensajeAviso(Tr("No se ha podido copiar el fichero %1.").arg(sEntrada), windowTitle());
                return false;
            }
            sEntrada = sNombre;
        }
        // Each list is written back on its own: after a failure in the static one, the dynamic one
        // already holds its new names.
        lista->setText(sl.join(QLatin1Char(';')));
    }
    return true;
}
