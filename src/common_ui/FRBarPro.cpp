/*
 * Runs a single progress window through static calls. Mostrar creates it and stores it in
 * gComunUI.barPro, where the other calls find it through Instancia; being a QPointer, it turns
 * null if the window is destroyed elsewhere, for example with its parent. Contar sets how many
 * steps move the bar by one position and Inc counts them, while the text calls refit the window
 * with Ajustar.
 */
#include "common_ui/FRBarPro.h"

#include "common_ui/EstiloDialogos.h"
#include "common_ui/EstadoComunUI.h"
#include "common/Traduccion.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QLabel* NuevaEtiqueta(QWidget* padre, const char* nombre, bool fPequena)
{
    auto* l = new QLabel(padre);
    l->setObjectName(QLatin1String(nombre));
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    if (fPequena) {
        QFont f = l->font();
        f.setPixelSize(13);
        l->setFont(f);
    }
    return l;
}

constexpr int nAnchoMinimo = 314;
constexpr int nAnchoMaximo = 640;

}

TFormBarPro::TFormBarPro(QWidget* formPadre) : QDialog(formPadre)
{
    setObjectName(QStringLiteral("FormBarPro"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    PonerFondoDialogo(this);
    setCursor(Qt::WaitCursor);

    labelEsperar = NuevaEtiqueta(this, "labelEsperar", false);
    labelEsperar->setText(Tr("Espere por favor, se está procesando la información..."));
    labelMen1 = NuevaEtiqueta(this, "labelMen1", true);
    labelMen2 = NuevaEtiqueta(this, "labelMen2", true);
    labelMen1->hide();
    labelMen2->hide();
    pbBarra = new QProgressBar(this);
    pbBarra->setObjectName(QStringLiteral("pbBarra"));
    pbBarra->setFixedHeight(18);
    pbBarra->setTextVisible(false);
    // A range of 0 to 0 is Qt's busy indicator, kept until Contar sets the real maximum.
    pbBarra->setRange(0, 0);
    pbBarra->setValue(0);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(4, 12, 4, 4);
    l->setSpacing(3);
    l->addWidget(labelEsperar);
    l->addWidget(labelMen1);
    l->addWidget(pbBarra);
    l->addWidget(labelMen2);
    l->addStretch();
    Ajustar();
}

void TFormBarPro::Ajustar()
{
    // As wide as the longest line needs, within bounds; then tall enough for
    // the wrapped texts.
    int nAncho = nAnchoMinimo;
    // isHidden looks at the label's own state; isVisible would be false for all three while the
    // dialog itself is not shown, as in the constructor.
    for (QLabel* e : {labelEsperar, labelMen1, labelMen2})
        if (!e->isHidden())
            for (const QString& s : e->text().split(u'\n'))
                nAncho = qMax(nAncho, QFontMetrics(e->font()).horizontalAdvance(s) + 16);
    nAncho = qMin(nAncho, nAnchoMaximo);
    layout()->activate();
    setFixedSize(nAncho, qMax(85, layout()->totalHeightForWidth(nAncho)));
}

TFormBarPro* TFormBarPro::Instancia() { return gComunUI.barPro.data(); }

void TFormBarPro::Contar(int nMax)
{
    nPos = 0;
    // A negative count becomes 0, the busy indicator.
    nMax = qMax(nMax, 0);
    if (nMax <= 1000) {
        nBlock = 1;
        pbBarra->setMaximum(nMax);
    } else {
        // nBlock is at least 3 here. For 5000 steps it is 16, and since the division rounds down
        // the bar is full early, at step 4785, and then stays there.
        nBlock = nMax / 300;
        pbBarra->setMaximum(300);
    }
}

void TFormBarPro::Mostrar(QWidget* formPadre, const QString& sTit, int nMax)
{
    Cerrar();
    auto* f = new TFormBarPro(formPadre);
    gComunUI.barPro = f;
    f->setWindowTitle(sTit);
    f->Contar(nMax);
    f->pbBarra->setValue(0);
    // Show works on Instancia, so the pointer is stored before it; the centring comes after,
    // because Ajustar fixes the size there.
    Show();
    // Centred on the screen (the owner's, else the primary one), frame included.
    QScreen* pantalla = formPadre ? formPadre->screen() : QGuiApplication::primaryScreen();
    if (pantalla) {
        const QRect marco = f->frameGeometry();
        f->move(marco.topLeft() + pantalla->availableGeometry().center() - marco.center());
    }
}

void TFormBarPro::Show()
{
    TFormBarPro* f = Instancia();
    if (!f) return;
    f->show();
    f->pbBarra->show();
    f->labelMen1->show();
    f->Ajustar();
}

void TFormBarPro::Inc()
{
    TFormBarPro* f = Instancia();
    if (!f) return;
    // A bar of 0 steps is a busy indicator: it takes any value, so it is left alone.
    QProgressBar* b = f->pbBarra;
    // With nBlock 16 the bar moves on calls 1, 17, 33 and so on.
    if (f->nPos % f->nBlock == 0 && b->value() < b->maximum()) b->setValue(b->value() + 1);
    ++f->nPos;
}

// Takes back one position of the bar, whatever nBlock is, and leaves nPos as it was.
void TFormBarPro::Dec()
{
    TFormBarPro* f = Instancia();
    if (!f) return;
    if (f->pbBarra->value() > f->pbBarra->minimum()) f->pbBarra->setValue(f->pbBarra->value() - 1);
    // repaint draws at once; an update would wait for the event loop, which a long operation may
    // not reach.
    f->repaint();
}

// Swaps the bar for the two message lines; Show brings the bar back.
void TFormBarPro::ActivarMen(const QString& sMen)
{
    TFormBarPro* f = Instancia();
    if (!f) return;
    f->pbBarra->hide();
    f->labelMen1->setText(sMen);
    f->labelMen1->show();
    f->labelMen2->show();
    f->Ajustar();
    f->repaint();
}

void TFormBarPro::ActivarLabel(const QString& sMen)
{
    TFormBarPro* f = Instancia();
    if (!f) return;
    if (!sMen.isEmpty()) f->labelEsperar->setText(sMen);
    f->Ajustar();
    f->repaint();
}

void TFormBarPro::Men(const QString& sMen)
{
    TFormBarPro* f = Instancia();
    if (!f) return;
    f->labelMen2->setText(sMen);
    // An empty text does not hide a line already shown, so its row keeps its place; it only avoids
    // opening the row for nothing.
    f->labelMen2->setVisible(!sMen.isEmpty() || !f->labelMen2->isHidden());
    f->Ajustar();
    f->repaint();
}

void TFormBarPro::Actualizar(const QString& sTit, int nMax)
{
    TFormBarPro* f = Instancia();
    if (!f) return;
    f->setWindowTitle(sTit);
    f->Contar(nMax);
    ActivarLabel(sTit);
}

void TFormBarPro::Cerrar()
{
    TFormBarPro* f = Instancia();
    // Cleared before the window is destroyed, so that anything run meanwhile already finds no open
    // window.
    gComunUI.barPro.clear();
    if (!f) return;
    try {
        f->pbBarra->setValue(f->pbBarra->maximum());
        f->hide();
        delete f;
    } catch (...) {
    }
}
