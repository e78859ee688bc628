#pragma once
// The shared fit check of the dialog tests: every visible label, button and
// check box shows its whole text, in its own font, inside the part of it
// that its parents leave visible.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace ajuste_detalle {

// What the platform draws: "&&" is one "&", a single "&" marks a shortcut.
inline QString SinAtajos(const QString& s, bool fAtajos)
{
    if (!fAtajos) return s;
    QString r;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'&' && i + 1 < s.size()) ++i;
        r += s[i];
    }
    return r;
}

// The part of w, in its own coordinates, that its parents up to dlg show.
inline QRect ParteVisible(const QWidget* w, const QWidget* dlg)
{
    QRect r = w->rect();
    for (const QWidget* p = w; p && p != dlg; p = p->parentWidget()) {
        const QWidget* padre = p->parentWidget();
        if (!padre) break;
        const QRect enPadre(p->mapTo(padre, r.topLeft()), r.size());
        const QRect cortado = enPadre.intersected(padre->rect());
        r = QRect(p->mapFrom(padre, cortado.topLeft()), cortado.size());
    }
    return r;
}

}   // namespace ajuste_detalle

// One line per control whose text does not fit; empty when all fit.
inline QStringList TextosQueNoCaben(const QWidget* dlg)
{
    using namespace ajuste_detalle;
    QStringList fallos;
    auto falla = [&](const QWidget* w, const QString& sTexto, QSize necesario, QRect visible) {
        fallos << QStringLiteral("%1 \"%2\": needs %3x%4, shows %5x%6")
                      .arg(w->objectName(), sTexto)
                      .arg(necesario.width())
                      .arg(necesario.height())
                      .arg(visible.width())
                      .arg(visible.height());
    };
    for (const QLabel* l : dlg->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(dlg) || l->text().isEmpty() || l->textFormat() == Qt::RichText) continue;
        const QString s = SinAtajos(l->text(), l->buddy() != nullptr);
        const QRect visible = ParteVisible(l, dlg).intersected(l->contentsRect());
        const QFontMetrics fm(l->font());
        const int nFlags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextExpandTabs;
        const QRect r = fm.boundingRect(QRect(0, 0, l->wordWrap() ? visible.width() : 100000, 100000), nFlags, s);
        if (r.width() > visible.width() || r.height() > visible.height()) falla(l, s, r.size(), visible);
    }
    for (const QAbstractButton* b : dlg->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(dlg) || b->text().isEmpty()) continue;
        const QString s = SinAtajos(b->text(), true);
        const QFontMetrics fm(b->font());
        int nAncho = fm.horizontalAdvance(s);
        if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b))
            nAncho += b->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                      b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
        else if (!b->icon().isNull())
            nAncho += b->iconSize().width() + 4;
        const QSize necesario(nAncho, fm.height());
        const QRect visible = ParteVisible(b, dlg);
        if (necesario.width() > visible.width() || necesario.height() > visible.height()) falla(b, s, necesario, visible);
    }
    return fallos;
}
