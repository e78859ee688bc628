/*
 * Gathers the dialog's data (d), its editing state (e) and the context (c) in one place, so a test
 * can alter them and then run the check and the write together. SetUp fills them for a new table,
 * which Crea checks and builds; Filas and Subtablas swap parts of that record beforehand. For an
 * existing table, Carga comes first, because Actualiza works from the copies, name lists and rows
 * it took from the live table.
 */
#pragma once
// A record of the item-table editor as it stands before "Crear tabla": table
// P5, one Normal subtable of three codes (a, b, c), rows "uno", "dos",
// "tres"; and the load of a live table into the working copies and rows as
// the dialog does it, for the update.
#include "EntornoCuadro.h"
#include "dialogs/itemtables/ActualizaTabla.h"
#include "dialogs/itemtables/CreaTabla.h"
#include "editing/Nombres.h"
#include "model/TPregunta.h"
#include "model/TVariableQue.h"

class EntornoCrear : public EntornoCuadro {
public:
    void SetUp() override
    {
        EntornoCuadro::SetUp();
        d = TDatosCuadro();
        e = TEstadoCuadro();
        c = TContextoCuadro();
        sUltima.clear();
        // The base class hook reads this member on each call, so a test may still change the
        // language after SetUp.
        sInterfaz = QStringLiteral("es");
        c.sCaption = U("Tablas de ítems");
        d.sNombre = U("P5");
        d.sMemoPreg = U("¿Qué marca?");
        d.nPorFilas = 25;
        d.gen.sTipoCampo = NombreTipo(tvCatNom);
        d.gen.sMetodo = U("Botones de radio");
        d.gen.fMetodoVisible = true;
        d.gen.sValIntro = U("&");
        d.tabla.sMetodo = d.gen.sMetodo;
        d.tabla.nTipoCampo = tvCatNom;
        // size() is read before the push, so the codes are numbered 1, 2 and 3.
        for (const char* s : {"a", "b", "c"})
            d.tabla.codigos.push_back({QString::number(d.tabla.codigos.size() + 1), U(s),
                                       QString::number(d.tabla.codigos.size() + 1), {}, {}});
        d.tabla.codigos.push_back({});
        // The same three codes go into the working copy, so grid and copy agree at the start.
        TSubTablaitems* s = e.AnyadeCopia();
        s->Tipo = tvCatNom;
        for (const char* t : {"a", "b", "c"}) Codigo(*s, U(t));
        Filas({"uno", "dos", "tres"});
    }

    static QString NombreTipo(TTipoVar t)
    {
        QString s;
        DameNombreTipoVar(int(t), s);
        return s;
    }
    static void Codigo(TSubTablaitems& s, const QString& sTexto)
    {
        s.NuevoCodigoSubTIQue(sTexto, QString::number(s.Codigos.Count() + 1), QString(), 0, 0, 0);
        // One image entry per code, even an empty one, keeps Imagenes in step with Codigos by
        // index.
        s.Imagenes << QString();
    }
    // The rows grid: these texts and the trailing empty row.
    void Filas(std::initializer_list<const char*> sl)
    {
        // d.filas and slTextosFilas are parallel, so both are emptied and refilled together.
        d.filas.clear();
        d.tabla.slTextosFilas.clear();
        int r = 0;
        for (const char* s : sl) {
            TFilaCuadro f;
            f.sNumero = QString::number(++r);
            f.sTexto = U(s);
            f.sVariable = U("No");
            f.sGrupo = U("0");
            d.filas.push_back(f);
            d.tabla.slTextosFilas << f.sTexto;
        }
        d.filas.push_back({});
        d.tabla.slTextosFilas << QString();
        // Three texts give four entries in d.filas with the empty one, and 5 here.
        d.nFilasRejilla = int(d.filas.size()) + 1;
    }
    // Several subtables named so (Normal, two codes each), the first current.
    void Subtablas(std::initializer_list<const char*> sl)
    {
        e.LiberaCopias();
        for (const char* n : sl) {
            TSubTablaitems* s = e.AnyadeCopia();
            s->sNombre = U(n);
            s->Tipo = tvCatNom;
            s->nespacio = 50;
            Codigo(*s, U("si"));
            Codigo(*s, U("no"));
        }
        e.nSubTablaAux = 0;
        d.fMultiple = true;
    }
    // A rejected record is reported as a non-fatal failure with the dialog's message, and the
    // result is then null; callers must test it before use.
    TTablaitems* Crea()
    {
        const TResultadoCuadro r = CompruebaCrear(d, e, c);
        if (!r.fOk) ADD_FAILURE() << r.aviso.sMensaje.toStdString();
        return r.fOk ? CreaTabla(d, e, sUltima) : nullptr;
    }
    // The load of the dialog: copies, name lists, generators, rows.
    void Carga(TTablaitems& t)
    {
        e = TEstadoCuadro();
        // This changes the live table itself, and has to precede CargaCopias so that the single
        // copy is nameless too: its fields are then called T_1, not T_A_1.
        if (t.ilSubtablas.Count() == 1) t.ilSubtablas[0]->sNombre.clear();
        e.CargaCopias(t);
        TEstadoCuadro::GeneradoresTabla(t);
        // Works on the copies, so it needs CargaCopias to have run.
        e.GeneradoresCopias(t.sNomTabla, t.ilTextos.Count());
        d.filas.clear();
        d.tabla.slTextosFilas.clear();
        for (int r = 1; r <= t.ilTextos.Count(); ++r) {
            const TTXTTITextos* x = t.ilTextos[r - 1];
            TFilaCuadro f;
            f.sNumero = QString::number(r);
            f.sTexto = x->RetornaTextoTI(1);
            f.sCondicion = x->sCondicion;
            f.sGrupo = QString::number(x->nGrupo);
            f.sVariable = x->fVariable ? U("Sí") : U("No");
            f.sDerecha = x->RetornaDerechaTI(1);
            if (x->fVariable) f.sCampoCod = NombreCampoCodFila(t.sNomTabla, r);
            // The row keeps only the key of its field name list, as text; the list itself stays in
            // e.
            f.sClave = QString::number(e.NuevaLista(e.NombresFila(t.sNomTabla, r)));
            d.filas.push_back(f);
            d.tabla.slTextosFilas << f.sTexto;
        }
        d.filas.push_back({});
        d.tabla.slTextosFilas << QString();
        d.nFilasRejilla = int(d.filas.size()) + 1;
        d.fMultiple = t.ilSubtablas.Count() > 1;
        d.sNombre = t.sNomTabla;
    }
    TResultadoCuadro Actualiza(TTablaitems& t)
    {
        TResultadoCuadro r = CompruebaActualizar(d, e, t, c);
        // When the check fails nothing is planned or applied, and plan and sUltima keep their
        // earlier values.
        if (r.fOk) {
            plan = PlanActualizacion(d, e, t);
            sUltima = AplicaActualizacion(d, e, t, plan);
        }
        return r;
    }
    TVariableQue* Campo(const char* s) { return DameVariable(BuscaVariable(U(s))); }
    QStringList CamposPregunta(const TTablaitems& t)
    {
        // Stays empty when the table has no question; otherwise the names follow the order of
        // ListVar.
        QStringList sl;
        if (const TPregunta* q = DamePreguntaTablaItems(&t))
            for (const TVariableQue* v : q->ListVar) sl << v->sNomVar;
        return sl;
    }

    TDatosCuadro d;
    TEstadoCuadro e;
    TContextoCuadro c;
    QString sUltima;
    TPlanActualizacion plan;
};
