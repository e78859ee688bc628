/*
 * Checks, normalises and resolves the names used in a study, and finds free ones by trying
 * suffixes until a test function accepts a candidate. The character rules rest on small ASCII
 * helpers, so accented letters count neither as letters nor as case pairs, except in the reserved
 * word lookup, which folds case by Unicode rules. The functions that work on the current study
 * pass ElementoOcupado as the test to the general searches. The name tests are independent of each
 * other: a caller that needs a name to be valid, not reserved and not a system variable has to ask
 * all three.
 */
#include "editing/Nombres.h"

#include "editing/EstudioActual.h"
#include "model/TVariableQue.h"
#include "common/Traduccion.h"

#include <QSet>
#include <algorithm>

namespace {

// Both pseudo names are written in capitals because BuscaIdentificador compares them directly with
// upper-cased text.
const QString sPseudoResult = QStringLiteral("RESULT");
const QString sPseudoRegAct = QStringLiteral("REG_ACT");

// QChar::isLetter would also accept letters such as "Ñ", which the name rules leave out; hence the
// explicit ranges.
bool EsLetraAscii(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool EsDigitoAscii(QChar c) { return c >= u'0' && c <= u'9'; }

// The keywords of the MySQL dialect of SQL and the words of the expression
// language, separated by ";" (blanks separate too).
const char* const sPalabrasReservadas =
    "ABS;ACCESSIBLE;ACCOUNT;ACTION;ACTIVE;ACUMETI;ACUMULADO;ACUMVAL;ADD;ADMIN;AFTER;AGAINST;AGGREGATE;"
    "ALGORITHM;ALL;ALTER;ALWAYS;ANALYSE;ANALYZE;AND;ANY;AÑOS;AS;ASC;ASCII;ASENSITIVE;AT;AUTHORS;"
    "AUTOEXTEND_SIZE;AUTO_INCREMENT;AVG;AVG_ROW_LENGTH;BACKUP;BEFORE;BEGIN;BETWEEN;BIGINT;BINARY;BINLOG;"
    "BIT;BLOB;BLOCK;BOOL;BOOLEAN;BOTH;BTREE;BUCKETS;BY;BYTE;CACHE;CADENA;CALL;CAMBIAESCALA;CASCADE;"
    "CASCADED;CASE;CAST;CATALOG_NAME;CHAIN;CHANGE;CHANGED;CHAR;CHARACTER;CHARSET;CHECK;CHECKSUM;CIPHER;"
    "CLASS_ORIGIN;CLIENT;CLONE;CLOSE;COALESCE;COD;CODE;COLLATE;COLLATION;COLUMN;COLUMNS;COLUMN_FORMAT;"
    "COLUMN_NAME;COMMENT;COMMIT;COMMITTED;COMPACT;COMPLETION;COMPONENT;COMPRESSED;COMPRESSION;CONCATENAR;"
    "CONCURRENT;CONDDESVTIP;CONDITION;CONDMAX;CONDMEDIA;CONDMIN;CONDSUMA;CONDVARI;CONNECTION;CONSISTENT;"
    "CONSTRAINT;CONSTRAINT_CATALOG;CONSTRAINT_NAME;CONSTRAINT_SCHEMA;CONTAINS;CONTEXT;CONTINUE;"
    "CONTRIBUTORS;CONVERT;COUNT;CPU;CREARFECHA;CREARHORA;CREATE;CROSS;CUBE;CUBE_DIST;CUOTA;CUOTATEORICA;"
    "CURRENT;CURRENT_DATE;CURRENT_TIME;CURRENT_TIMESTAMP;CURRENT_USER;CURSOR;CURSOR_NAME;DATA;DATABASE;"
    "DATABASES;DATAFILE;DATE;DATETIME;DAY;DAY_HOUR;DAY_MICROSECOND;DAY_MINUTE;DAY_SECOND;DEALLOCATE;DEC;"
    "DECIMAL;DECIMALES;DECLARE;DEFAULT;DEFAULT_AUTH;DEFINER;DEFINITION;DELAYED;DELAY_KEY_WRITE;DELETE;"
    "DENSE_RANK;DESC;DESCRIBE;DESCRIPTION;DESVTIP;DES_KEY_FILE;DETERMINISTIC;DIAGNOSTICS;DIAS;DIAS;"
    "DIMECUOTA;DIRECTORY;DISABLE;DISCARD;DISK;DISTINCT;DISTINCTROW;DIV;DO;DOMAIN;DOUBLE;DROP;DUAL;"
    "DUMPFILE;DUPLICADOS;DUPLICATE;DYNAMIC;EACH;ELSE;ELSEIF;EMPTY;ENABLE;ENCLOSED;ENCRYPTION;END;ENDS;"
    "ENFORCED;ENGINE;ENGINES;ENUM;ERROR;ERRORS;ESCAPE;ESCAPED;EVAL_SEL;EVALUACUOTA;EVENT;EVENTS;EVERY;"
    "EXCEPT;EXCHANGE;EXCLUDE;EXECUTE;EXISTS;EXIT;EXP;EXPANSION;EXPIRE;EXPLAIN;EXPON;EXPORT;EXTENDED;"
    "EXTENT_SIZE;EXTRAEFECHA;EXTRAEHORA;FALSE;FAST;FAULTS;FECHAACTUAL;FETCH;FIELDS;FILE;FILE_BLOCK_SIZE;"
    "FILTER;FIRST;FIRST_VALUE;FIXED;FLOAT;FLOAT4;FLOAT8;FLOATTOSTR;FLUSH;FOR;FORCE;FOREIGN;FORMAT;FOUND;"
    "FRAC_SECOND;FROM;FULL;FULLTEXT;FUNCTION;GENERAL;GENERATED;GEOMCOLLECTION;GEOMETRY;"
    "GEOMETRYCOLLECTION;GET;GET_FORMAT;GET_MASTER_PUBLIC_KEY;GLOBAL;GRANT;GRANTS;GROUP;GROUPING;GROUPS;"
    "GROUP_REPLICATION;GRUPOS;HANDLER;HASH;HAVING;HELP;HIGH_PRIORITY;HISTOGRAM;HISTORY;HORAACTUAL;HORAS;"
    "HOST;HOSTS;HOUT;HOUR_MICROSECOND;HOUR_MINUTE;HOUR_SECOND;IDENTIFIED;IF;ID;IGNORE;IGNORE_SERVER_IDS;"
    "IMPORT;IN;INDEFINIDA;INDEX;INDEXES;INFILE;INITIAL_SIZE;INNER;INNOBASE;INNODB;INOUT;INSENSITIVE;"
    "INSERT;INSERT_METHOD;INSTALL;INSTANCE;INT;INT1;INT2;INT3;INT4;INT8;INTEGER;INTERVAL;INTO;INVISIBLE;"
    "INTTOSTR;INVOKER;IO;IO_AFTER_GTIDS;IO_BEFORE_GTIDS;IO_THREAD;IPC;IS;ISOLATION;ISSUER;ITERATE;JOIN;"
    "JSON;JSON_TABLE;KEY;KEYS;KEY_BLOCK_SIZE;KILL;LAG;LANGUAGE;LAST;LAST_VALUE;LATERAL;LEAD;LEADING;"
    "LEAVE;LEAVES;LEFT;LESS;LEVEL;LIKE;LIMIT;LINEAR;LINES;LINESTRING;LIST;LISTAVAL;LN;LOAD;LOCAL;"
    "LOCALTIME;LOCALTIMESTAMP;LOCK;LOCKS;LOG;LOGFILE;LOGS;LONG;LONGBLOB;LONGTEXT;LOOP;LOW_PRIORITY;"
    "MASTER;MASTER_AUTO_POSICION;MASTER_BIND;MASTER_CONNECT_RETRY;MASTER_DELAY;MASTER_HEARTBEAT_PERIOD;"
    "MASTER_HOST;MASTER_LOG_FILE;MASTER_LOG_POS;MASTER_PASSWORD;MASTER_PORT;MASTER_PUBLIC_KEY_PATH;"
    "MASTER_RETRY_COUNT;MASTER_SERVER_ID;MASTER_SSL;MASTER_SSL_CA;MASTER_SSL_CAPATH;MASTER_SSL_CERT;"
    "MASTER_SSL_CIPHER;MASTER_SSL_CRL;MASTER_SSL_CRLPATH;MASTER_SSL_KEY;MASTER_SSL_VERIFY_SERVER_CERT;"
    "MASTER_TLS_VERSION;MASTER_USER;MATCH;MAX;MAXINDEX;MAXVALUE;MAX_CONNECTIONS_PER_HOUR;"
    "MAX_QUERIES_PER_HOUR;MAXRANGO;MAX_ROWS;MAX_SIZE;MAX_UPDATES_PER_HOUR;MAX_USER_CONNECTIONS;MEDIA;"
    "MEDIUM;MEDIUMBLOB;MEDIUMINT;MEDIUMTEXT;MENCIONES;MEMORY;MERGE;MESES;MESSAGE_TEXT;MICROSECOND;"
    "MIDDLEINT;MIGRATE;MIN;MININDEX;MINRANGO;MINUTE;MINUTE_MICROSECOND;MINUTE_SECOND;MIN_ROWS;MINUTOS;"
    "MOD;MODE;MODIFIES;MODIFY;MONTH;MULTILINESTRING;MULTIPOINT;MULTIPOLYGON;MUTEX;MYSQL_ERRNO;NAME;NAMES;"
    "NATIONAL;NATURAL;NCHAR;NDB;NDBCLUSTER;NESTED;NETWORK_NAMESPACE;NEVER;NEW;NEXT;NO;NODEGROUP;NONE;NOT;"
    "NOWAIT;NO_WAIT;NO_WRITE_TO_BINLOG;NTH_VALUE;NTILE;NULL;NULLS;NUMALEATORIO;NUMERAR;NUMBER;NUMERIC;"
    "NVARCHAR;O;OF;OFFSET;OJ;OLD;OLD_PASSWORD;ON;ONE;ONE_SHOT;ONLY;OPEN;OPTIMIZE;OPTIMEZER_COSTS;OPTION;"
    "OPTIONAL;OPTIONALLY;OPTIONS;OR;ORDER;ORDINALITY;ORGANIZATION;ORDMUL;OTHERS;OUT;OUTER;OUTFILE;OVER;"
    "OWNER;PACK_KEYS;PAGE;PARSER;PARTIAL;PARTITION;PARTITIONING;PARTITIONS;PASSWORD;PATH;PERCENT_RANK;"
    "PERSIST;PERSIST_ONLY;PHASE;PLUGIN;PLUGINS;PLUGIN_DIR;POINT;POLYGON;PORT;POSITION;POWER;PRECEDES;"
    "PRECEDING;PRECISION;PREPARE;PRESERVE;PREV;PRIMARY;PRIVILEGES;PROCEDURE;PROCESS;PROCESSLIST;PRODUCTO;"
    "PROFILE;PROFILES;PROXY;PULSACIONES;PURGE;QUARTER;QUERY;QUICK;RAID0;RAIZ.C;RAIZ.N;RAIZC;RAIZN;RANGE;"
    "RANK;RANKING;READ;READS;READ_ONLY;READ_WRITE;REAL;REBUILD;RECOVER;RECURSIVE;REDOFILE;REDONDEA;"
    "REDO_BUFFER_SIZE;REDUNDANT;REFERENCE;REFERENCES;REGEXP;RELAY;RELAYLOG;RELAY_LOG_FILE;RELAY_LOG_POS;"
    "RELAY_THREAD;RELEASE;RELOAD;REMOTE;REMOVE;RENAME;REORGANIZE;REPAIR;REPEAT;REPEATABLE;REPETIDOS;"
    "REPLACE;REPLICATE_DO_DB;REPLICATE_DO_TABLE;REPLICATE_IGNORE_DB;REPLICATE_IGNORE_TABLE;"
    "REPLICATE_REWRITE_DB;REPLICATE_WILD_DO_TABLE;REPLICATE_WILD_IGNORE_TABLE;REPLICATION;REQUIRE;RESET;"
    "RESIGNAL;RESOURCE;RESPECT;RESTART;RESTORE;RESTRICT;RESUME;RETAIN;RETURN;RETURNED_SQLSTATE;RETURNING;"
    "RETURNS:REUSE;REVERSE;REVOKE;RIGHT;RLIKE;ROLE;ROLLBACK;ROLLUP;ROTATE;ROUND;ROUTINE;ROW;ROWS;"
    "ROW_FORMAT;ROW_NUMBER;RTREE;SAVEPOINT;SCHEDULE;SCHEMA;SCHEMAS;SCHEMA_NAME;SECOND;SECONDARY;"
    "SECONDARY_ENGINE;SECONDARY_LOAD;SECONDARY_UNLOAD;SECOND_MICROSECOND;SECURITY;SEGUNDOS;SELECT;"
    "SENSITIVE;SEPARATOR;SERIAL;SERIALIZABLE;SERVER;SESSION;SET;SHARE;SHOW;SHUTDOWN;SIGNAL;SIGNED;SIMPLE;"
    "SKIP;SLAVE;SLOW;SMALLINT;SNAPSHOT;SOCKET;SOME;SONAME;SOUNDS;SOURCE;SPATIAL;SPECIFIC;SQL;"
    "SQLEXCEPTION;SQLSTATE;SQLWARNING;SQL_AFTER_GTIDS;SQL_AFTER_MTS_GAPS;SQL_BEFORE_GTIDSSQL_BIG_RESULT;"
    "SQL_BUFFER_RESULT;SQL_CACHE;SQL_CALC_FOUND_ROWS;SQL_NO_CACHE;SQL_SMALL_RESULT;SQL_THREAD;"
    "SQL_TSI_DAY;SQL_TSI_FRAC_SECOND;SQL_TSI_HOUR;SQL_TSI_MINUTE;SQL_TSI_MONTH;SQL_TSL_QUARTER;"
    "SQL_TSI_SECOND;SQL_TSI_WEEK;SQL_TSI_YEAR;SRID;SSL;STACKED;START;STARTING;STARTS;STATS_AUTO_RECALC;"
    "STATS_PERSISTENT;STATS_SAMPLE_PAGES;STATUS;STOP;STORAGE;STORED;STRAIGHT_JOIN;STRING;STRTOFLOAT;"
    "STRTOINT;SUBCADENA;SUBCLASS_ORIGIN;SUBJECT;SUBPARTITION;SUBPARTITIONS;SUBSTR;SUM;SUMA;SUMAFECHA;"
    "SUMAHORA;SUPER;SUSPEND;SWAPS;SWITCHES;SYSTEM;TABLE;TABLES;TABLESPACE;TABLE_CHECKSUM;TABLE_NAME;"
    "TEMPORARY;TEMPTABLE;TERMINATED;TEXT;TEXTO;THAN;THEN;THREAD_PRIORITY;TIES;TIME;TIMESTAMP;"
    "TIMESTAMPADD;TIMESTAMPDIFF;TINYBLOB;TINYINT;TINYTEXT;TO;TRAILING;TRANSACTION;TRIGGER;TRIGGERS;TRUE;"
    "TRUNCA;TRUNCATE;TYPE;TYPESULT;UNBOUNDED;UNCOMMITED;UNDEFINED;UNDO;UNDOFILE;UNDO_BUFFER_SIZE;UNICODE;"
    "UNINSTALL;UNION;UNIQUE;UNKNOWN;UNLOCK;UNSIGNED;UNTIL;UPDATE;UPPER;UPGRADE;USAGE;USE;USER;"
    "USER_RESOURCES;USE_FRM;USING;UTC_DATE;UTC_TIME;UTC_TIMESTAMP;VALIDATION;VALORANTERIOR;VALORDESVTIP;"
    "VALORMAX;VALORMEDIA;VALORMIN;VALORSUMA;VALORVARI;VALORZ;VALUE;VALUES;VAR;VARBINARY;VARCHAR;"
    "VARCHARACTER;VARIABLES;VARIANZA;VARYING;VCPU;VIEW;VIRTUAL;VISIBLE;WAIT;WARNINGS;WEEK;WEIGHT_STRING;"
    "WHEN;WHERE;WHILE;WINDOW;WITH;WITHOUT;WORK;WRAPPER;WRITE;X509;XA;XDESVTIP;XDESVTIP;XID;XMEDIA;XML;"
    "XOR;XSUMA;XVARIANZA;Y;YEAR_MONTH;ZEROFILL;";

// Splits the word text into a set, reading it as UTF-8 because it holds non-ASCII words such as
// "AÑOS". Empty pieces are skipped and repeated words, such as DIAS, collapse into one entry.
QSet<QString> CreaReservadas()
{
    QSet<QString> set;
    const QString s = QString::fromUtf8(sPalabrasReservadas);
    QString sPalabra;
    for (QChar c : s) {
        if (c == u';' || c == u' ') {
            if (!sPalabra.isEmpty()) set.insert(sPalabra.toUpper());
            sPalabra.clear();
        } else
            sPalabra += c;
    }
    // Takes in a last word that has no separator after it.
    if (!sPalabra.isEmpty()) set.insert(sPalabra.toUpper());
    return set;
}

// The answer types that have a display name, with it.
struct TNombreTipo {
    int nTipo;
    const char* sNombre;
};
// The texts are stored untranslated and go through Tr at each use. Numbers 9 and 10 have no entry,
// so they get an empty display name.
const TNombreTipo aNombresTipo[] = {
    {1, "Categoría"},   {2, "Múltiple"}, {3, "Numérica métrica"}, {4, "Numérica ordinal"},
    {5, "Alfanumérica"}, {6, "Fecha"},    {7, "Hora"},             {8, "Expresión aritmética"},
    {11, "Fecha/hora"},
};

// Maps one character to one character, so a text keeps its length. Of the accented letters only
// capitals have a case here: "É" gives "E", while "é" falls to the default and gives "_".
QChar NormalizaCaracter(QChar c)
{
    if (EsLetraAscii(c) || EsDigitoAscii(c) || c == u'_') return c;
    switch (c.unicode()) {
    case 0x00AA: return u'a';
    case 0x00BA: return u'o';
    case 0x00C0: case 0x00C1: return u'A';
    case 0x00C7: return u'C';
    case 0x00C8: case 0x00C9: return u'E';
    case 0x00CC: case 0x00CD: return u'I';
    case 0x00D1: return u'N';
    case 0x00D2: case 0x00D3: return u'O';
    case 0x00D9: case 0x00DA: case 0x00DC: return u'U';
    default: return u'_';
    }
}

// Only the found or not found answer matters here; the kind of element that BuscaElemento reports
// in sTipo is dropped.
bool ElementoOcupado(const QString& sNombre)
{
    QString sTipo;
    return BuscaElemento(sNombre, sTipo) >= 0;
}

// A, B, ... Z, AA, AB, ... (the letters of a spreadsheet column).
QString Sufijo(int n)
{
    // Numbering starts at 0, and there is no zero digit, which is why 1 is subtracted at each
    // step. For n = 27 the loop starts at 28: 27 % 26 = 1 gives "B", then 27 / 26 = 1 gives "A" in
    // front, so the result is "AB". For n = 25 it gives "Z" and stops.
    QString s;
    for (++n; n > 0; n = (n - 1) / 26) s.prepend(QChar(u'A' + (n - 1) % 26));
    return s;
}

}   // namespace

// The names must stay in capitals, as EsVariableSistema upper-cases only the name it is given. The
// order is part of the contract too, since the position is the registry slot.
const char* const aNombresVariablesSistema[nNumVariablesSistema] = {
    "ESTUDIO",  "ENTREVISTADOR", "REGISTRO", "FECHAINI",    "HORAINI", "FECHAFIN", "HORAFIN",
    "DURACION", "TELEFONO",      "EMAIL",    "ID_CONTACTO", "ESTADO",  "IDIOMA",
};

namespace {
bool EsMinusculaAscii(QChar c) { return c >= u'a' && c <= u'z'; }
// In ASCII a small letter lies 32 above its capital: "a" is 97 and "A" is 65.
QChar MayusculaAscii(QChar c) { return EsMinusculaAscii(c) ? QChar(c.unicode() - 32) : c; }
}   // namespace

QString MayusculasAscii(const QString& sTexto)
{
    // A text with nothing to change is shared, not copied.
    if (std::none_of(sTexto.cbegin(), sTexto.cend(), EsMinusculaAscii)) return sTexto;
    // The copy shares its data with sTexto until the loop below asks for writable characters;
    // QString then detaches, so the caller's text stays as it was.
    QString s = sTexto;
    for (QChar& c : s) c = MayusculaAscii(c);
    return s;
}

// Compares without building upper-cased copies. Equal sizes are required first, which keeps the
// index valid in both texts. "p1" and "P1" are the same name, but "ñ" and "Ñ" are not.
bool MismoNombre(const QString& sNombre1, const QString& sNombre2)
{
    if (sNombre1.size() != sNombre2.size()) return false;
    for (qsizetype i = 0; i < sNombre1.size(); ++i)
        if (MayusculaAscii(sNombre1[i]) != MayusculaAscii(sNombre2[i])) return false;
    return true;
}

bool EsNombreValido(const QString& sNombre)
{
    // The empty test has to come before sNombre[0] is read.
    if (sNombre.isEmpty() || sNombre.size() > 20 || !EsLetraAscii(sNombre[0])) return false;
    for (QChar c : sNombre)
        if (!EsLetraAscii(c) && !EsDigitoAscii(c) && c != u'_') return false;
    // The pseudo names are refused in any letter case, because BuscaIdentificador resolves them
    // before it looks at the registered variables and a field so named could not be reached
    // through it.
    return !MismoNombre(sNombre, sPseudoResult) && !MismoNombre(sNombre, sPseudoRegAct);
}

bool EsPalabraReservada(const QString& sNombre)
{
    // The set is built on the first call and kept for the rest of the run.
    static const QSet<QString> reservadas = CreaReservadas();
    // This must be the same toUpper that filled the set. MayusculasAscii would leave "años" as
    // "AñOS", which would not match "AÑOS".
    return reservadas.contains(sNombre.toUpper());
}

bool EsVariableSistema(const QString& sNombre)
{
    const QString s = MayusculasAscii(sNombre);
    for (const char* sSistema : aNombresVariablesSistema)
        if (s == QLatin1String(sSistema)) return true;
    return false;
}

void NormalizaNombre(const QString& sTexto, QString& sNombre)
{
    // Upper-casing comes first, so the small letters given for "ª" and "º" stay small. "Año 1ª"
    // becomes "AñO 1ª" and then "A_O_1a". A text that starts with a digit still does afterwards,
    // so the result can fail EsNombreValido.
    sNombre = MayusculasAscii(sTexto);
    for (QChar& c : sNombre) c = NormalizaCaracter(c);
}

QString NombreLibre(const QString& sBase, const std::function<bool(const QString&)>& fOcupado)
{
    QString sCandidato = sBase;
    // The loop ends only when fOcupado answers false, so the function given must leave some
    // candidate free. The length is not limited: a base of 20 characters becomes 22 with "_1",
    // more than EsNombreValido accepts.
    for (int k = 1; fOcupado(sCandidato); ++k) sCandidato = sBase + u'_' + QString::number(k);
    return sCandidato;
}

QString NombreLibreConDerivados(const QString& sBase, const QString& sDerivados,
                                const std::function<bool(const QString&)>& fOcupado)
{
    // sDerivados is a comma-separated list; empty pieces are dropped, and the names are not
    // trimmed.
    const QStringList aDerivados = sDerivados.split(u',', Qt::SkipEmptyParts);
    const auto fTomado = [&](const QString& sCandidato) {
        if (fOcupado(sCandidato)) return true;
        // Each derived name is taken by value because replace changes it in place, and the next
        // candidate needs the original again. With base "P1" and derived "P1_1,P1_2", candidate
        // "P1_A" is tested together with "P1_A_1" and "P1_A_2".
        for (QString sDerivado : aDerivados)
            if (fOcupado(sDerivado.replace(sBase, sCandidato, Qt::CaseInsensitive))) return true;
        return false;
    };
    QString sCandidato = sBase;
    // The base is tried bare first; k = 0 then gives "_A".
    for (int k = 0; fTomado(sCandidato); ++k) sCandidato = sBase + u'_' + Sufijo(k);
    return sCandidato;
}

// The result is assigned after the search has ended, so sBase and sNombre may be the same
// variable.
void DameNombreLibre(const QString& sBase, QString& sNombre) { sNombre = NombreLibre(sBase, ElementoOcupado); }

void DameNombreLibreConDerivados(const QString& sBase, const QString& sDerivados, QString& sNombre)
{
    sNombre = NombreLibreConDerivados(sBase, sDerivados, ElementoOcupado);
}

void DameNombreTipoVar(int nTipo, QString& sTexto)
{
    // Clearing first is what gives the empty text for a number that is not in the table.
    sTexto.clear();
    for (const TNombreTipo& t : aNombresTipo)
        if (t.nTipo == nTipo) sTexto = Tr(t.sNombre);
}

int DameTipoVarNom(const QString& sTexto)
{
    // The comparison is exact and made with the translated text, so sTexto has to be in the
    // language that Tr gives at that moment. No entry uses 0, which leaves it free to mean "not
    // found".
    for (const TNombreTipo& t : aNombresTipo)
        if (Tr(t.sNombre) == sTexto) return t.nTipo;
    return 0;
}

bool BuscaIdentificador(const QString& sIdentificador, int& nNumero, int& nTipo)
{
    const QString s = MayusculasAscii(sIdentificador);
    if (s == sPseudoRegAct || s == sPseudoResult) {
        // The value -2 marks a pseudo-variable, which has no place in the registry; it must not be
        // passed to DameVariable. Callers have to go by the returned bool, since a negative number
        // does not always mean failure.
        nNumero = -2;
        nTipo = s == sPseudoRegAct ? tvBoolean : tvNumMet;
        return true;
    }
    nNumero = BuscaVariable(s);
    if (nNumero < 0) return false;
    // nTipo is written only once the variable is found, so a failed lookup changes nNumero alone.
    nTipo = DameVariable(nNumero)->Tipo;
    return true;
}
