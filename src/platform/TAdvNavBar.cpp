/*
 * Builds a side bar that folds to a narrow strip, and a menu whose rows are ordinary Qt widgets.
 * The bar merely reports a press of its button; it folds when its owner calls SetCollapsed. Layout
 * and resize events of the inner widgets pass through eventFilter, which lets AjustarAncho fit the
 * width to the content. The menu owns its items in a flat list in display order, where the level
 * number ties a section header to rows after it. Its signals hand the item itself to the listener.
 */
#include "platform/TAdvNavBar.h"

#include <QCheckBox>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

TAdvNavBar::TAdvNavBar(const QString& sCaption_, int nAncho_, QWidget* parent)
    : QWidget(parent), sCaption(sCaption_), nAncho(nAncho_)
{
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(0);
    auto* cabecera = new QWidget(this);
    auto* capaCab = new QHBoxLayout(cabecera);
    capaCab->setContentsMargins(4, 2, 2, 2);
    labCaption = new QLabel(sCaption, cabecera);
    QFont f = labCaption->font();
    f.setBold(true);
    labCaption->setFont(f);
    btnColapsar = new QToolButton(cabecera);
    btnColapsar->setObjectName(QStringLiteral("btnColapsar"));
    btnColapsar->setAutoRaise(true);
    btnColapsar->setArrowType(Qt::LeftArrow);
    capaCab->addWidget(labCaption, 1);
    capaCab->addWidget(btnColapsar);
    capa->addWidget(cabecera);
    // A content taller than the bar scrolls: its rows keep their own height.
    desplazamiento = new QScrollArea(this);
    desplazamiento->setObjectName(QStringLiteral("desplazamiento"));
    desplazamiento->setFrameShape(QFrame::NoFrame);
    desplazamiento->setWidgetResizable(true);
    desplazamiento->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    contenido = new QWidget(desplazamiento);
    desplazamiento->setWidget(contenido);
    capa->addWidget(desplazamiento, 1);
    setFixedWidth(nAncho);
    // Two events can change the width needed: the content asks for a new layout when its rows
    // change, and a resize of the scroll area can bring or remove the vertical scroll bar.
    contenido->installEventFilter(this);
    desplazamiento->installEventFilter(this);
    connect(btnColapsar, &QToolButton::clicked, this, &TAdvNavBar::CollapsedClick);
}

bool TAdvNavBar::eventFilter(QObject* o, QEvent* e)
{
    if ((o == contenido && e->type() == QEvent::LayoutRequest) || (o == desplazamiento && e->type() == QEvent::Resize))
        AjustarAncho();
    return QWidget::eventFilter(o, e);
}

void TAdvNavBar::AjustarAncho()
{
    if (fColapsado) return;
    const QScrollBar* barra = desplazamiento->verticalScrollBar();
    // The scroll bar counts if it would show once its parent is shown, so the width is also right
    // before the bar is on screen. Example: a given width of 180, content of 190 and a scroll bar
    // of 16 make 206.
    const int nBarra = barra->isVisibleTo(desplazamiento) ? barra->sizeHint().width() : 0;
    const int nNecesario = contenido->minimumSizeHint().width() + nBarra + 2 * desplazamiento->frameWidth();
    const int n = std::max(nAncho, nNecesario);
    // A new width resizes the scroll area, which leads back here through eventFilter; setting it
    // only when it differs ends that loop.
    if (n != width()) setFixedWidth(n);
    desplazamiento->horizontalScrollBar()->setValue(0);
}

void TAdvNavBar::SetCollapsed(bool fColapsar)
{
    // AjustarAncho reads this flag: when folded it returns at once and the strip's width stays,
    // when unfolded it may widen the bar beyond nAncho.
    fColapsado = fColapsar;
    desplazamiento->setVisible(!fColapsar);
    labCaption->setVisible(!fColapsar);
    btnColapsar->setArrowType(fColapsar ? Qt::RightArrow : Qt::LeftArrow);
    // The 6 pixels are the header layout's left and right margins, 4 + 2.
    setFixedWidth(fColapsar ? btnColapsar->sizeHint().width() + 6 : nAncho);
    AjustarAncho();
}

bool TItemMenu::Checked() const { return check && check->isChecked(); }

void TItemMenu::SetVisible(bool f)
{
    // The flag keeps what was asked for, which the widget's own state would not tell while the
    // whole menu is hidden.
    fVisible = f;
    if (control) control->setVisible(f);
}

void TItemMenu::SetEnabled(bool f)
{
    fEnabled = f;
    // A text row stays greyed as Anyadir made it; for it only the flag changes.
    if (control && Tipo != TTipoItemMenu::Texto) control->setEnabled(f);
}

void TItemMenu::SetChecked(bool f)
{
    // Setting the box from code does not raise ItemClick, because that hangs on clicked, which
    // only the user's action emits.
    if (check) check->setChecked(f);
}

TAdvPolyMenu::TAdvPolyMenu(QWidget* parent) : QWidget(parent)
{
    capa = new QVBoxLayout(this);
    capa->setContentsMargins(2, 2, 2, 2);
    capa->setSpacing(1);
    // The stretch stays the last entry of the layout and holds the rows at the top; Anyadir
    // inserts before it.
    capa->addStretch(1);
}

// The click handlers keep the raw pointer p. It stays good while the menu holds the item, since a
// growing vector moves the owning pointers and not the items. The returned pointer is likewise
// owned by the menu, so the caller must not delete it.
TItemMenu* TAdvPolyMenu::Anyadir(TTipoItemMenu tipo, const QString& sNombre, const QString& sCaption, int nNivel)
{
    auto item = std::make_unique<TItemMenu>();
    TItemMenu* p = item.get();
    p->Tipo = tipo;
    p->sNombre = sNombre;
    p->sCaption = sCaption;
    p->nNivel = nNivel;
    QWidget* fila = nullptr;
    switch (tipo) {
    case TTipoItemMenu::Seccion: {
        auto* b = new QToolButton(this);
        b->setText(sCaption);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        QFont f(QStringLiteral("Arial"), 10);
        f.setBold(true);
        b->setFont(f);
        // A header goes through Pulsar, which toggles it first; the other clickable rows emit
        // their signal directly.
        connect(b, &QToolButton::clicked, this, [this, p] { Pulsar(p); });
        fila = b;
        break;
    }
    case TTipoItemMenu::Comando:
    case TTipoItemMenu::ComandoBoton: {
        auto* w = new QWidget(this);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(6, 0, 0, 0);
        h->setSpacing(0);
        auto* b = new QPushButton(sCaption, w);
        b->setFlat(true);
        b->setStyleSheet(QStringLiteral("QPushButton{text-align:left;padding:2px 2px;border:none;}"
                                        "QPushButton:hover{text-decoration:underline;}"));
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        h->addWidget(b, 1);
        connect(b, &QPushButton::clicked, this, [this, p] { Q_EMIT ItemClick(p); });
        if (tipo == TTipoItemMenu::ComandoBoton) {
            p->botonMenu = new QToolButton(w);
            p->botonMenu->setArrowType(Qt::DownArrow);
            p->botonMenu->setAutoRaise(true);
            p->botonMenu->setCheckable(true);
            h->addWidget(p->botonMenu);
            // The arrow has a signal of its own, so a listener can tell it from a click on the
            // caption.
            connect(p->botonMenu, &QToolButton::clicked, this, [this, p] { Q_EMIT BotonClick(p); });
        }
        fila = w;
        break;
    }
    case TTipoItemMenu::Texto: {
        auto* l = new QLabel(sCaption, this);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setEnabled(false);
        fila = l;
        break;
    }
    case TTipoItemMenu::Check: {
        auto* c = new QCheckBox(sCaption, this);
        p->check = c;
        // The box has already changed when clicked arrives, so Checked() gives the new state
        // inside ItemClick.
        connect(c, &QCheckBox::clicked, this, [this, p] { Q_EMIT ItemClick(p); });
        fila = c;
        break;
    }
    }
    fila->setObjectName(sNombre);
    p->control = fila;
    capa->insertWidget(capa->count() - 1, fila);
    items.push_back(std::move(item));
    return p;
}

// All names are tried before any caption, so an earlier item's caption cannot hide a later item's
// name.
TItemMenu* TAdvPolyMenu::Buscar(const QString& sNombre) const
{
    for (const auto& i : items)
        if (i->sNombre == sNombre) return i.get();
    for (const auto& i : items)
        if (i->sCaption == sNombre) return i.get();
    return nullptr;
}

int TAdvPolyMenu::IndexOf(const TItemMenu* item) const
{
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].get() == item) return int(i);
    return -1;
}

void TAdvPolyMenu::Expandir(TItemMenu* seccion, bool fExpandir)
{
    int n = IndexOf(seccion);
    // Null or an item of another menu is not found and leaves here, before the pointer is used.
    if (n < 0) return;
    seccion->Expandido = fExpandir;
    // After a header of level 1, rows of levels 1, 2, 1 and 0 are treated so: the two of level 1
    // are switched, the 2 is left as it is and the 0 ends the walk. Other headers are passed over
    // and do not end it.
    for (int i = n + 1; i < Count(); ++i) {
        TItemMenu* it = Item(i);
        if (it->nNivel == seccion->nNivel - 1) break;
        if (it->Tipo == TTipoItemMenu::Seccion) continue;
        if (it->nNivel == seccion->nNivel) it->SetVisible(fExpandir);
    }
}

// Anything but a header, null included, is passed on as ItemClick, so a listener may receive null.
// A header is switched before ItemExpand goes out, and the listener finds Expandido already
// updated.
void TAdvPolyMenu::Pulsar(TItemMenu* item)
{
    if (!item || item->Tipo != TTipoItemMenu::Seccion) {
        Q_EMIT ItemClick(item);
        return;
    }
    Expandir(item, !item->Expandido);
    Q_EMIT ItemExpand(item);
}
