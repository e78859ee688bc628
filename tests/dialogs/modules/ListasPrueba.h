#pragma once
// Helpers of the list-box dialog tests: the texts of a list, a selection by
// names, and a click target by name.
#include "platform/TImageListBox.h"

#include <QStringList>
#include <gtest/gtest.h>

inline QStringList Textos(const TImageListBox* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

inline void Elige(TImageListBox* l, const QStringList& nombres)
{
    l->clearSelection();
    for (int i = 0; i < l->count(); ++i)
        if (nombres.contains(l->item(i)->text())) l->item(i)->setSelected(true);
}

// Makes the entry with that text the current one (the group click reads it).
inline void Pulsa(TImageListBox* l, const QString& s)
{
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->text() == s) {
            l->setCurrentRow(i);
            return;
        }
    ADD_FAILURE() << "no entry " << s.toStdString();
}
