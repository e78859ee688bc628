#pragma once
// Parameter strings of the widget players (key=value pairs joined by "&"),
// built from a field's widget properties, the study's question colour and the
// language being edited. Values are inserted unescaped, as the players read them.
#include <QString>

class TVariableQue;
class TPropsRegla;
class TPropsReglaCaras;
class TPropsPodium;
class TPropsRank;
class TPropsSlider;

QString FlashVarsRegla(const TVariableQue& v, const TPropsRegla& r);
QString FlashVarsReglaCaras(const TVariableQue& v, const TPropsReglaCaras& r);
QString FlashVarsPodium(const TVariableQue& v, const TPropsPodium& p);
QString FlashVarsRank(const TVariableQue& v, const TPropsRank& r);
QString FlashVarsSlider(const TVariableQue& v, const TPropsSlider& s);
