#pragma once
// Attaching, finding and removing the widgets of the answer fields of the
// current study, by field name. Removal also deletes the auxiliary fields
// that hold the widget's results (name_1 … name_n, the ruler's name_POS),
// named after the widget's own sNomVar.
#include <QString>

class TPropsRegla;
class TPropsWidget;
class TPropsPodium;
class TPropsReglaCaras;
class TPropsRank;
class TPropsSlider;
class TPropsHTML5;

// A new, empty ruler on the field; the study is marked modified.
void NuevaRegla(const QString& sNombre);

// Null when no field has the name or it has no such widget. DameSuper gives
// the shelf or the simple shelf (Metodo 6 or 9 tells which).
TPropsRegla* DameRegla(const QString& sNombre);
TPropsWidget* DameSuper(const QString& sNombre);
TPropsPodium* DamePodium(const QString& sNombre);
TPropsReglaCaras* DameReglaCaras(const QString& sNombre);
TPropsRank* DameRank(const QString& sNombre);
TPropsSlider* DameSlider(const QString& sNombre);
TPropsHTML5* DameHTML5(const QString& sNombre);

void BorraRegla(const QString& sNombre);
void BorraSuper(const QString& sNombre);
void BorraSuperA(const QString& sNombre);
void BorraPodium(const QString& sNombre);
void BorraRank(const QString& sNombre);
void BorraSlider(const QString& sNombre);
