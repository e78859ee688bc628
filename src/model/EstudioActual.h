#pragma once
// The current study and the registries of its answer fields, images, sounds
// and videos. Every editor reaches the study through DameEstudio; answer
// fields are owned by the variable registry, media by their questions (the
// media registries only index them).
#include "model/IndiceNombres.h"
#include "common/TIntegerList.h"

#include <QString>
#include <QStringList>
#include <memory>

class TEstudioQue;
class TEstilo;
class TImagen;
class TSonido;
class TTablaitems;
class TTXTAuto;
class TVariableQue;
class TVideo;
struct TFuente;
enum TTipoVar : unsigned char;

struct TEstadoEdicion {
    TEstadoEdicion();
    ~TEstadoEdicion();

    int nIdiomaEdicion = 1;   // language that editors store and read texts in
    QString sDirEstudio;      // current study folder, with a trailing '/' (set through PonCarpetaEstudio)
    QString sDirEstudioAnt;
    TListaPropia<TVariableQue> Variables;
    // Lookups of fields by name; kept in step by the registry operations.
    TIndiceNombres IndiceVariables;
    TListaRef<TImagen> Imagenes;
    TListaRef<TSonido> Sonidos;
    TListaRef<TVideo> Videos;
    std::unique_ptr<TEstudioQue> pEstudio;
    // Media names the readers refused since last taken (TomaNombresMediaRehusados).
    QStringList slNombresMediaRehusados;
    // Drops the kept compiles after a change of the registry; plugged in by
    // the compile memo (a no-op while nothing is kept).
    void (*OlvidaCompilaciones)() = [] {};
};

extern TEstadoEdicion gEdicion;

// Frees the study, then the registered fields; back to the start-up state.
void ReiniciarEstadoEdicion();

// The current study; null before the first NuevoEstudio (persistence/AperturaEstudio.h).
TEstudioQue* DameEstudio();
void LiberaEstudio();

// Empty registries; CreaRegistros also frees fields a registry still held.
void CreaRegistros();
// Frees every registered field and empties the four registries.
void LiberaRegistros();

int NumVariables();
TVariableQue* DameVariable(int nNum);   // null outside the registry
// Registry number of the first field of that name (ASCII letters folded),
// through the name index; -1 when none.
int BuscaVariable(const QString& sNombre);
// Appends a field built by a reader; its registry number.
int RegistraVariable(std::unique_ptr<TVariableQue> v);
// Drops the entry; the object is not freed (the caller disposes of it).
void QuitaVariableRegistro(int nNum);
// Code that renames a registered field without RenombraVariableRegistro, or
// reorders the registry by hand, calls this before the next lookup.
void InvalidaIndiceVariables();

// While one lives (a load), the media registries are looked up by name
// through an index; media are renamed then only as they are read
// (InvalidaIndicesMedios after a repaired name).
class TSesionIndiceMedios {
public:
    TSesionIndiceMedios();
    ~TSesionIndiceMedios();
    TSesionIndiceMedios(const TSesionIndiceMedios&) = delete;
    TSesionIndiceMedios& operator=(const TSesionIndiceMedios&) = delete;
};
void InvalidaIndicesMedios();
// The newest medium of the kind ('I'mage, 'S'ound, 'V'ideo) was named after
// it was registered.
void NombradoUltimoMedio(char cTipo);

int NumImagenesRegistro();
int NumSonidosRegistro();
int NumVideosRegistro();
TImagen* DameImagenRegistro(int nNum);
TSonido* DameSonidoRegistro(int nNum);
TVideo* DameVideoRegistro(int nNum);
int RegistraImagen(TImagen* p);
int RegistraSonido(TSonido* p);
int RegistraVideo(TVideo* p);
int BuscaImagenRegistro(const QString& sNombre);
int BuscaSonidoRegistro(const QString& sNombre);
int BuscaVideoRegistro(const QString& sNombre);
// Looks the name up among the fields, then videos, sounds and images; sTipo
// becomes "var", "vid", "son" or "img" (unchanged when none is found).
int BuscaElemento(const QString& sNombre, QString& sTipo);
void QuitaImagenRegistro(int nNum);
void QuitaSonidoRegistro(int nNum);
void QuitaVideoRegistro(int nNum);
// Registry number of the object; -1 when it is not registered.
int IndiceRegistro(const TVariableQue* p);
int IndiceRegistro(const TImagen* p);
int IndiceRegistro(const TSonido* p);
int IndiceRegistro(const TVideo* p);

// Codes of a registered field.
int NumCodigos(int nVar);
// A code order with code values as 0-based code indexes and group marks
// "nG" as "(n-1)G"; empty when an item is no code value of the field or a
// mark's number is not an integer.
QString ConvierteOrdenIndices(int nVar, const QString& sOrden);
QString ConvierteOrdenIndices(const TVariableQue& v, const QString& sOrden);
int DameGrupoCodigo(int nVar, int nCod);
int DameIdGrupoCodigos(int nVar, int nGrupo);

// The item table whose nTablaitems is n; null when none.
TTablaitems* DameTablaItemsNum(int n);

// Style lookups over the current study's styles.
int BuscaEstiloIgual(const TEstilo* e);
int BuscaEstiloFuente(const TFuente& f);
// sNombre is left unchanged when no style has that ID.
void DameNombreEstilo(int nID, QString& sNombre);

TTXTAuto* BuscaTextoAuto(int id);
TTXTAuto* BuscaPagAuto(int id);

// The first <script> … </script> part of the text without line breaks.
QString QuitaSaltosLineaScript(const QString& sTexto);

// The one place that sets the current study folder; whoever copies it (the
// local web server) is told.
void PonCarpetaEstudio(const QString& sCarpeta);
