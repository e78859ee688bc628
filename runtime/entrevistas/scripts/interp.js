// The machine of the compiled code: reads the code texts of the runtime flow
// (the general JSON form, the compact forms "(...)" and "!(...)", the packed
// Base64 form) and runs them against an interview record through the data
// callbacks. Pure: no DOM. Needs opcodes.js, and pako for the packed form.
var Interp = (function () {
  'use strict';

  var OPC = typeof OPCODES !== 'undefined' ? OPCODES : require('./opcodes.js');

  // Opcode ordinals by member name, and by the mnemonic the JSON form prints.
  var N = {};
  var porMnemo = {};
  OPC.forEach(function (f, k) {
    N[f[0]] = k;
    if (f[1]) porMnemo[f[1]] = k;
  });

  var PERDIDO = -1e300;
  var ESP_VACIO = -1.67e308, ESP_AMP = -1.68e308, ESP_MAS = -1.69e308, ESP_GUION = -1.7e308;
  var MAX_PASOS = 1000000;
  var MAX_TEXTO = 1024;
  // Argument kinds.
  var ENTEROS = 0, REALES = 1, CADENAS = 2, INTERVAL = 3, POSICION = 4, ETIQUETA = 5, INTERVALCAD = 6, NULO = 7;
  // Answer types (ordinals of the registry's "tip").
  var TV_CATNOM = 1, TV_MUL = 2, TV_NUMMET = 3, TV_ALF = 5, TV_VIR = 10, TV_BOOLEAN = 14;
  var CLASES = { N: 0, I: 1, M: 2, K: 3, A: 4 };

  function ErrorCodigo(sTexto) {
    this.message = sTexto;
  }

  // ---- numbers and texts ----------------------------------------------------

  function esPerdido(x) { return x <= PERDIDO; }

  // The C library's pow: 1 for a base of 1 (whatever the exponent) and for
  // -1 raised to an infinity, where the browser's gives NaN.
  function potencia(x, y) {
    if (x === 1 || (x === -1 && (y === Infinity || y === -Infinity))) return 1;
    return Math.pow(x, y);
  }
  function igualReal(a, b) { return Math.abs(b - a) < 1e-5; }

  // Rounds half up toward +infinity for positives and truncates the fraction
  // of negatives above -0.5, as the program's RedondearEntero does; null when
  // x does not fit in 32 bits.
  function redondeoEntero(x) {
    if (!(x > -2147483649.0 && x < 2147483648.0)) return null;
    var t = Math.trunc(x);
    return ((t | 0) + (x - t >= 0.5 ? 1 : 0)) | 0;
  }

  // At most 15 significant digits, fixed notation for exponents -5 to 14.
  function formatoGeneral(x, sep) {
    if (isNaN(x)) return 'NAN';
    if (x === Infinity) return 'INF';
    if (x === -Infinity) return '-INF';
    if (x === 0) return '0';
    var sE = Math.abs(x).toExponential(14);
    var p = sE.indexOf('e');
    var sDig = sE.slice(0, p).replace('.', '');
    var nExp = parseInt(sE.slice(p + 1), 10);
    while (sDig.length > 1 && sDig.charAt(sDig.length - 1) === '0') sDig = sDig.slice(0, -1);
    var s = x < 0 ? '-' : '';
    if (nExp >= 15 || nExp < -5) {
      s += sDig.charAt(0);
      if (sDig.length > 1) s += sep + sDig.slice(1);
      return s + 'E' + nExp;
    }
    if (nExp < 0) return s + '0' + sep + new Array(-nExp).join('0') + sDig;
    if (sDig.length <= nExp + 1) return s + sDig + new Array(nExp + 2 - sDig.length).join('0');
    return s + sDig.slice(0, nExp + 1) + sep + sDig.slice(nExp + 1);
  }

  // The "%.<n>f" text the program formats REDON with: exact ties round away
  // from zero.
  function fijo(x, n) {
    var a = Math.abs(x), s;
    if (a >= 1e21) s = BigInt(a).toString() + (n > 0 ? '.' + new Array(n + 1).join('0') : '');
    else s = a.toFixed(n);
    return (x < 0 || 1 / x < 0 ? '-' : '') + s;
  }

  // A real written with the decimal separator sep; null when it is not one.
  function textoAReal(sTexto, sep) {
    var s = String(sTexto).trim();
    if (!s) return null;
    var b = '';
    for (var k = 0; k < s.length; ++k) {
      var c = s.charAt(k);
      if (c === sep) b += '.';
      else if ((c >= '0' && c <= '9') || c === '+' || c === '-' || c === 'e' || c === 'E') b += c;
      else return null;
    }
    if (!/^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/.test(b)) return null;
    var v = Number(b);
    return isFinite(v) ? v : null;
  }

  function textoAEntero(s) {
    s = s.trim();
    if (!/^[+-]?\d+$/.test(s)) return null;
    var v = Number(s);
    return v >= -2147483648 && v <= 2147483647 ? v : null;
  }

  // Either side may be the pattern: "?" one character, one "*" a run of them.
  function coincideComodin(A, B) {
    if (A === B) return true;
    var fA = /[?*]/.test(A), fB = /[?*]/.test(B);
    if (fA === fB) return false;
    var P = fA ? A : B, T = fA ? B : A;
    var fRes = false;
    if (P.indexOf('?') >= 0) {
      fRes = P.length === T.length;
      for (var k = 0; fRes && k < P.length; ++k) fRes = P[k] === T[k] || P[k] === '?' || T[k] === '?';
    }
    var nAst = P.indexOf('*');
    if (nAst >= 0) {
      var sPrefijo = P.slice(0, nAst);
      if (nAst === 0 || T.slice(0, nAst) === sPrefijo) {
        // The tail starts one character after the prefix.
        var sSufijo = P.slice(nAst + 1), sCola = T.slice(nAst + 1);
        if (sSufijo.length <= sCola.length)
          fRes = !sSufijo || sCola.slice(sCola.length - sSufijo.length) === sSufijo;
      }
    }
    return fRes;
  }

  // ---- dates: day numbers since 30 December 1899, time of day as fraction ----

  var MS_DIA = 86400000;
  var DIA_MIN = -693593, DIA_MAX = 2958465;

  function partir(x) {
    if (!isFinite(x) || x < DIA_MIN - 1 || x > DIA_MAX + 1) return null;
    var v = x * MS_DIA;
    var nTotal = v < 0 ? -Math.round(-v) : Math.round(v);
    var nDia = Math.trunc(nTotal / MS_DIA);
    if (nDia < DIA_MIN || nDia > DIA_MAX) return null;
    return { dia: nDia, ms: Math.abs(nTotal) % MS_DIA };
  }

  // Gregorian calendar from a day number (day 0 = 30/12/1899).
  function civil(nDia) {
    var z = nDia + 693594 + 306 - 1;   // days since 1 March of year 0
    var era = Math.floor(z / 146097);
    var doe = z - era * 146097;
    var yoe = Math.floor((doe - Math.floor(doe / 1460) + Math.floor(doe / 36524) - Math.floor(doe / 146096)) / 365);
    var doy = doe - (365 * yoe + Math.floor(yoe / 4) - Math.floor(yoe / 100));
    var mp = Math.floor((5 * doy + 2) / 153);
    var d = doy - Math.floor((153 * mp + 2) / 5) + 1;
    var m = mp < 10 ? mp + 3 : mp - 9;
    var y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return [y, m, d];
  }

  function diaDe(y, m, d) {
    y -= m <= 2 ? 1 : 0;
    var era = Math.floor(y / 400);
    var yoe = y - era * 400;
    var doy = Math.floor((153 * (m + (m > 2 ? -3 : 9)) + 2) / 5) + d - 1;
    var doe = yoe * 365 + Math.floor(yoe / 4) - Math.floor(yoe / 100) + doy;
    return era * 146097 + doe - 693594 - 306 + 1;
  }

  function decodificaFecha(x) {
    var p = partir(x);
    return p ? civil(p.dia) : null;
  }

  function decodificaHora(x) {
    var p = partir(x);
    if (!p) return null;
    return [Math.floor(p.ms / 3600000), Math.floor(p.ms / 60000) % 60, Math.floor(p.ms / 1000) % 60];
  }

  function codificaFecha(y, m, d) {
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31) return null;
    var bis = (y % 4 === 0 && y % 100 !== 0) || y % 400 === 0;
    var dias = [31, bis ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31];
    if (d > dias[m - 1]) return null;
    return diaDe(y, m, d);
  }

  function codificaHora(h, m, s) {
    if (h < 0 || m < 0 || s < 0 || h > 23 || m > 59 || s > 59) return null;
    return (h * 3600000.0 + m * 60000.0 + s * 1000.0) / MS_DIA;
  }

  function diferenciaFechas(cod, x, y) {
    var a = decodificaFecha(x), b = decodificaFecha(y);
    if (!a || !b) return PERDIDO;
    if (cod === N.ANYOS) return b[0] - a[0];
    if (cod === N.MESES) return (b[1] - a[1]) + 12 * (b[0] - a[0]);
    return (b[2] - a[2]) + 30 * (b[1] - a[1]) + 365 * (b[0] - a[0]);
  }

  function diferenciaHoras(cod, x, y) {
    var a = decodificaHora(x), b = decodificaHora(y);
    if (!a || !b) return PERDIDO;
    if (cod === N.HORAS) return b[0] - a[0];
    if (cod === N.MINUT) return (b[1] - a[1]) + 60 * (b[0] - a[0]);
    return (b[2] - a[2]) + 60 * (b[1] - a[1]) + 3600 * (b[0] - a[0]);
  }

  // ---- statistics over argument lists ---------------------------------------

  function definido(x) { return x > PERDIDO; }

  function acumular(l) {
    var a = { n: 0, S: 0, Q: 0, falta: false };
    for (var k = 0; k < l.length; ++k) {
      var x = l[k];
      if (!definido(x)) { a.falta = true; continue; }
      ++a.n;
      a.S += x;
      a.Q += x * x;
    }
    return a;
  }

  function maximoLista(l) {
    var dMax = PERDIDO, nIdx = -1;
    for (var k = 0; k < l.length; ++k) if (l[k] > dMax) { dMax = l[k]; nIdx = k; }
    return [dMax, nIdx];
  }

  function minimoLista(l) {
    var dMin = 1e300, falta = false, nIdx = -1;
    for (var k = 0; k < l.length; ++k) {
      var x = l[k];
      if (x >= dMin || x <= -1e308) continue;
      if (x <= PERDIDO) { falta = true; continue; }
      dMin = x;
      nIdx = k;
      falta = false;
    }
    return [falta ? PERDIDO : dMin, nIdx];
  }

  function rangoLista(l) {
    var hay = false, dMax = 0, dMin = 0;
    for (var k = 0; k < l.length; ++k) {
      var x = l[k];
      if (!definido(x)) continue;
      if (!hay || x > dMax) dMax = x;
      if (!hay || x < dMin) dMin = x;
      hay = true;
    }
    return hay ? dMax - dMin : PERDIDO;
  }

  function rangoMinLista(l) {
    var M1 = PERDIDO, M2 = PERDIDO, k;
    for (k = 0; k < l.length; ++k) if (definido(l[k]) && l[k] > M1) M1 = l[k];
    for (k = 0; k < l.length; ++k) if (definido(l[k]) && l[k] !== M1 && l[k] > M2) M2 = l[k];
    if (M2 === PERDIDO) M2 = M1;
    return M1 - M2;
  }

  function repetidosLista(l) {
    for (var a = 0; a < l.length; ++a) {
      var x = l[a];
      if (!(x > -1e300 && x < 1e300)) continue;
      for (var b = a + 1; b < l.length; ++b) if (l[b] === x) return 1;
    }
    return 0;
  }

  function rankingLista(l) {
    var r = [];
    for (var k = 0; k < l.length; ++k) {
      var x = l[k];
      var n = isFinite(x) && Math.abs(x) < 9.2e18 ? Math.trunc(x) : 0;
      if (n > 0) r.push(n);
    }
    if (!r.length) return null;
    r.sort(function (a, b) { return a - b; });
    if (r[0] !== 1) return -1;
    for (k = 1; k < r.length; ++k) if (r[k] - r[k - 1] !== 1) return -1;
    return r.length;
  }

  function varianza(l, estricto) {
    var a = acumular(l);
    if (a.n === 0 || (estricto && a.falta)) return PERDIDO;
    var m = a.S / a.n;
    return (a.Q + a.n * m * m - 2 * m * a.S) / a.n;
  }

  // ---- the registry of the study's variables (REGISTROVARS) ------------------

  // {"sepdec": ",", "vars": [{"n": registry number, "nom": name, "tip": type}]}
  function Registro(obj) {
    obj = obj || {};
    this.sepdec = typeof obj.sepdec === 'string' && obj.sepdec.length === 1 ? obj.sepdec : ',';
    this.porNumero = {};
    this.porNombre = {};
    var vars = Array.isArray(obj.vars) ? obj.vars : [];
    for (var k = 0; k < vars.length; ++k) {
      var v = vars[k];
      if (!v || typeof v.n !== 'number') continue;
      var tip = typeof v.tip === 'number' ? v.tip : parseInt(v.tip, 10);
      var ent = { n: v.n, nom: String(v.nom || ''), tip: isNaN(tip) ? TV_NUMMET : tip, indice: k };
      if (!(v.n in this.porNumero)) this.porNumero[v.n] = ent;
      var sNom = ent.nom.toUpperCase();
      if (sNom && !(sNom in this.porNombre)) this.porNombre[sNom] = ent;
    }
  }
  Registro.prototype.tipo = function (n) {
    var e = this.porNumero[n];
    return e ? e.tip : TV_NUMMET;
  };

  // ---- reading the forms ------------------------------------------------------

  var W1252 = [0x20AC, 0x81, 0x201A, 0x192, 0x201E, 0x2026, 0x2020, 0x2021, 0x2C6, 0x2030, 0x160, 0x2039, 0x152,
    0x8D, 0x17D, 0x8F, 0x90, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x2DC, 0x2122, 0x161,
    0x203A, 0x153, 0x9D, 0x17E, 0x178];

  function deWindows1252(bytes) {
    var s = '';
    for (var k = 0; k < bytes.length; k += 8192) {
      var trozo = [];
      var fin = Math.min(bytes.length, k + 8192);
      for (var j = k; j < fin; ++j) {
        var b = bytes[j];
        trozo.push(b >= 0x80 && b < 0xA0 ? W1252[b - 0x80] : b);
      }
      s += String.fromCharCode.apply(null, trozo);
    }
    return s;
  }

  function esEmpaquetado(s) {
    return !(s.charAt(0) === '{' || s.charAt(0) === '(' || s.slice(0, 2) === '!(');
  }

  function desempaquetar(s) {
    var p = typeof pako !== 'undefined' ? pako : Interp.pako;
    if (!p) throw new ErrorCodigo('sin descompresor');
    var limpio = s.replace(/\r\n/g, '');
    if (!/^[A-Za-z0-9+/]*={0,2}$/.test(limpio) || limpio.length % 4 !== 0) throw new ErrorCodigo('Base64 no válido');
    var bin;
    try { bin = atob(limpio); } catch (e) { throw new ErrorCodigo('Base64 no válido'); }
    var bytes = new Uint8Array(bin.length);
    for (var k = 0; k < bin.length; ++k) bytes[k] = bin.charCodeAt(k);
    var salida;
    try { salida = p.inflate(bytes); } catch (e) { throw new ErrorCodigo('zlib no válido'); }
    if (!salida || !salida.length) throw new ErrorCodigo('zlib no válido');
    return deWindows1252(salida);
  }

  // A text between the double quotes of the forms: the JSON escapes of the
  // control characters and of the backslash; any other backslash stays.
  function desescapa(s) {
    if (s.indexOf('\\') < 0) return s;
    return s.replace(/\\(u[0-9a-fA-F]{4}|["\\/bfnrt])/g, function (t, e) {
      switch (e.charAt(0)) {
        case 'u': return String.fromCharCode(parseInt(e.slice(1), 16));
        case 'b': return '\b';
        case 'f': return '\f';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        default: return e;
      }
    });
  }

  // Reals of the general form: a number, a marker text, or the general
  // number format's NAN and INF.
  function real(v) {
    if (typeof v === 'number') return v;
    switch (v) {
      case '': return ESP_VACIO;
      case '-': return ESP_GUION;
      case '&': return ESP_AMP;
      case 'INF': return Infinity;
      case '-INF': return -Infinity;
      case 'NAN': case '-NAN': return NaN;
    }
    throw new ErrorCodigo('número no válido: ' + v);
  }

  function entero(v) {
    if (typeof v !== 'number' || v !== Math.trunc(v) || v < -2147483648 || v > 2147483647)
      throw new ErrorCodigo('entero no válido: ' + v);
    return v;
  }

  // One argument as a plain record {t, i, e, i1, i2, pos, niv, r, r1, r2}.
  function argumento(o) {
    var a = { t: NULO, i: 0, e: 0, i1: 0, i2: 0, pos: 0, niv: 0, r: 0, r1: 0, r2: 0 };
    if (o === undefined) return a;
    if (!o || typeof o !== 'object') throw new ErrorCodigo('argumento no válido');
    a.t = entero(o.t);
    switch (a.t) {
      case ENTEROS: case CADENAS: a.i = entero(o.i); break;
      case REALES: a.r = real(o.r); break;
      case INTERVAL: a.r1 = real(o.r1); a.r2 = real(o.r2); break;
      case POSICION: a.pos = entero(o.p); a.niv = entero(o.n); break;
      case ETIQUETA: a.e = entero(o.e); break;
      case INTERVALCAD: a.i1 = entero(o.i1); a.i2 = entero(o.i2); break;
      case NULO: break;
      default: throw new ErrorCodigo('tipo de argumento no válido: ' + a.t);
    }
    return a;
  }

  function leerGeneral(s) {
    if (/^\{\s*"(dif|igual)"/.test(s)) throw new ErrorCodigo('código relativo a otro ("dif")');
    var pool = [];
    var resto = s;
    var m = /^\{ "cad" : \{/.exec(s);
    if (m) {
      // Entries hold no double quote (the writer turns them into ').
      var re = /"(\d+)" : "([^"]*)"(,|\},)/g;
      re.lastIndex = m[0].length;
      var r, k = 0;
      for (;;) {
        var ini = re.lastIndex;
        r = re.exec(s);
        if (!r || r.index !== ini || Number(r[1]) !== k) throw new ErrorCodigo('"cad" no válido');
        pool.push(desescapa(r[2]));
        ++k;
        if (r[3] === '},') break;
      }
      resto = '{' + s.slice(re.lastIndex);
    }
    var doc;
    try {
      doc = JSON.parse(resto.replace(/"(r|r1|r2)":\s*(-?(?:INF|NAN))/g, '"$1":"$2"'));
    } catch (e) {
      throw new ErrorCodigo('JSON no válido');
    }
    var lista = doc && Array.isArray(doc.inst) && doc.inst.length === 1 ? doc.inst[0] : null;
    if (!lista || typeof lista !== 'object') throw new ErrorCodigo('"inst" no válido');
    var inst = [];
    for (var n = 1; lista[n] !== undefined; ++n) {
      var o = lista[n];
      if (!o || typeof o.c !== 'string' || !(o.c in porMnemo)) throw new ErrorCodigo('código de operación desconocido en ' + n);
      var cls = 255;
      if (o.tr !== undefined) {
        if (!(o.tr in CLASES)) throw new ErrorCodigo('clase desconocida en ' + n);
        cls = CLASES[o.tr];
      }
      inst.push({ cod: porMnemo[o.c], a: [argumento(o.a1), argumento(o.a2), argumento(o.r)], cls: cls });
    }
    if (!inst.length || Object.keys(lista).length !== inst.length) throw new ErrorCodigo('"inst" no válido');
    return { inst: inst, pool: pool };
  }

  // A value of the compact forms: a text between double quotes or a number.
  function valorCompacto(v) {
    var a = argumento();
    var t = /^"(.*)"$/.exec(v);
    if (t) {
      a.t = CADENAS;
      a.texto = desescapa(t[1]);
      return a;
    }
    if (/^-?\d+$/.test(v) && Number(v) >= -2147483648 && Number(v) <= 2147483647) {
      a.t = ENTEROS;
      a.i = Number(v);
      return a;
    }
    if (!/^(-?(\d+(\.\d*)?(E-?\d+)?|INF|NAN))$/.test(v)) throw new ErrorCodigo('valor no válido: ' + v);
    a.t = REALES;
    a.r = real(/\d/.test(v) ? Number(v) : v);
    return a;
  }

  function claseDe(tv) {
    return tv === TV_MUL || tv === TV_VIR ? 2 : tv === TV_ALF ? 4 : 0;
  }

  // The class rules of the compiler for two operand states.
  function clase(s1, s2) {
    if (s1 === -1 && s2 === -1) return 255;
    if (s1 === 0 && s2 <= 0) return 0;
    if ((s1 === 1 || s2 === 1) && s1 !== 2 && s2 !== 2) return 1;
    if ((s1 === 2 || s1 <= 0) && (s2 === 2 || s2 <= 0)) return 2;
    if (s1 === 4 || s2 === 4) return 4;
    return 3;
  }

  function ins(cod, a1, a2, r, cls) {
    return { cod: cod, a: [a1 || argumento(), a2 || argumento(), r || argumento()], cls: cls };
  }
  function etiqueta(e) { var a = argumento(); a.t = ETIQUETA; a.e = e; return a; }
  function entera(i) { var a = argumento(); a.t = ENTEROS; a.i = i; return a; }
  function posicion(p, n) { var a = argumento(); a.t = POSICION; a.pos = p; a.niv = n; return a; }

  // The compact forms stand for the code they were made from: an equality
  // test of a variable (result 1 when it holds; "!(" negates) or a constant,
  // assigned to nDestino (the registry number the caller knows; -2 when
  // it is none: the value only stays in Resultado).
  function leerCompacto(s, registro, nDestino) {
    var fNo = s.slice(0, 2) === '!(';
    if (s.charAt(s.length - 1) !== ')') throw new ErrorCodigo('forma compacta no válida');
    var cuerpo = s.slice(fNo ? 2 : 1, -1);
    var m = /^"([^"]*)",(.+)$/.exec(cuerpo);
    var resultado = posicion(typeof nDestino === 'number' ? nDestino : -2, 0);
    var pool = [];
    if (!fNo && !(m && m[1].toUpperCase() in registro.porNombre)) {
      var c = valorCompacto(cuerpo);
      if (c.t === CADENAS) { pool.push(c.texto); c.i = 0; }
      return { inst: [ins(N.RASIG, c, null, resultado, c.t === CADENAS ? 4 : 0), ins(N.FIN, null, null, null, 255)], pool: pool };
    }
    if (!m) throw new ErrorCodigo('forma compacta no válida');
    var v = registro.porNombre[m[1].toUpperCase()];
    if (!v) throw new ErrorCodigo('variable desconocida: ' + m[1]);
    var a2;
    var dos = /^"(.*)","(.*)"$/.exec(m[2]);
    if (dos) {
      a2 = argumento();
      a2.t = INTERVALCAD;
      pool.push(desescapa(dos[1]), desescapa(dos[2]));
      a2.i1 = 0;
      a2.i2 = 1;
    } else if (m[2].charAt(0) !== '"' && m[2].indexOf(',') >= 0) {
      var partes = m[2].split(',');
      if (partes.length !== 2) throw new ErrorCodigo('forma compacta no válida');
      a2 = argumento();
      a2.t = INTERVAL;
      a2.r1 = valorCompacto(partes[0]);
      a2.r2 = valorCompacto(partes[1]);
      a2.r1 = a2.r1.t === ENTEROS ? a2.r1.i : a2.r1.r;
      a2.r2 = a2.r2.t === ENTEROS ? a2.r2.i : a2.r2.r;
    } else {
      a2 = valorCompacto(m[2]);
      if (a2.t === CADENAS) { pool.push(a2.texto); a2.i = 0; }
    }
    var s2 = a2.t === ENTEROS || a2.t === REALES ? 0 : a2.t === INTERVAL ? 1 : 4;
    var a1 = posicion(v.n, 0);
    var inst = [
      ins(N.RIGUAL, a1, a2, etiqueta(fNo ? 3 : 5), clase(claseDe(registro.tipo(v.n)), s2)),
      fNo ? ins(N.GOTOS, null, null, etiqueta(5), 255) : ins(N.NADA, null, null, null, 255),
      ins(N.RASIG, entera(0), null, resultado, 0),
      ins(N.GOTOS, null, null, etiqueta(6), 255),
      ins(N.RASIG, entera(1), null, resultado, 0),
      ins(N.FIN, null, null, null, 255)
    ];
    return { inst: inst, pool: pool };
  }

  function leerForma(sTexto, registro, nProf, nDestino) {
    var s = String(sTexto);
    if (!s) throw new ErrorCodigo('código vacío');
    if (esEmpaquetado(s)) {
      if (nProf) throw new ErrorCodigo('forma empaquetada no válida');
      s = desempaquetar(s);
      if (s.charAt(0) !== '{') throw new ErrorCodigo('forma empaquetada no válida');
      return leerForma(s, registro, 1);
    }
    if (s.charAt(0) === '{') return leerGeneral(s);
    return leerCompacto(s, registro, nDestino);
  }

  // ---- the code object --------------------------------------------------------

  // A register: variable (niv 0, its type from the registry) or temporary
  // (niv 1, its kind the last one stored into it).
  function registroNuevo(pos, niv, tipo) {
    return { pos: pos, niv: niv, tipo: tipo, r: 0, s: '', il: [], texto: false };
  }

  // Decodes once into flat arrays; the registers are made for every key the
  // code names. The scratch values live with the object, run after run.
  function Codigo(sTexto, registro, nDestino) {
    if (!(registro instanceof Registro)) registro = new Registro(registro);
    this.registro = registro;
    var f = leerForma(sTexto, registro, 0, nDestino);
    var n = f.inst.length;
    this.n = n;
    this.pool = f.pool;
    this.cod = new Uint8Array(n);
    this.cls = new Uint8Array(n);
    this.t = new Uint8Array(3 * n);
    this.i = new Int32Array(3 * n);    // i, e or i1
    this.i2 = new Int32Array(3 * n);
    this.r = new Float64Array(3 * n);  // r or r1
    this.r2 = new Float64Array(3 * n);
    this.reg = new Array(3 * n);
    this.variables = [];
    this.temporales = [];
    this.resultado = null;
    var vars = {}, temps = {};
    for (var k = 0; k < n; ++k) {
      var x = f.inst[k];
      this.cod[k] = x.cod;
      this.cls[k] = x.cls;
      for (var j = 0; j < 3; ++j) {
        var a = x.a[j], b = 3 * k + j;
        this.t[b] = a.t;
        this.reg[b] = null;
        switch (a.t) {
          case ENTEROS: this.i[b] = a.i; break;
          case CADENAS:
            if (a.i < 0 || a.i >= this.pool.length) throw new ErrorCodigo('texto ' + a.i + ' fuera de la lista');
            this.i[b] = a.i;
            break;
          case REALES: this.r[b] = a.r; break;
          case INTERVAL: this.r[b] = a.r1; this.r2[b] = a.r2; break;
          case ETIQUETA: this.i[b] = a.e; break;
          case INTERVALCAD:
            if (a.i1 < 0 || a.i1 >= this.pool.length || a.i2 < 0 || a.i2 >= this.pool.length)
              throw new ErrorCodigo('texto fuera de la lista');
            this.i[b] = a.i1;
            this.i2[b] = a.i2;
            break;
          case POSICION: {
            var mapa = a.niv === 0 ? vars : temps;
            var rg = mapa[a.pos];
            if (!rg) {
              rg = mapa[a.pos] = registroNuevo(a.pos, a.niv, a.niv === 0 ? registro.tipo(a.pos) : TV_NUMMET);
              (a.niv === 0 ? this.variables : this.temporales).push(rg);
            }
            this.reg[b] = rg;
            if (j === 2 && a.niv === 0 && !this.resultado && x.cod !== N.NADA) this.resultado = rg;
            break;
          }
        }
      }
    }
    if (!this.resultado && this.variables.length) this.resultado = this.variables[0];
    this.d1 = 0; this.d11 = 0; this.d2 = 0; this.d21 = 0; this.d3 = 0;
    this.dAnt = 0; this.dAnt2 = 0;
    this.s1 = ''; this.s11 = ''; this.s2 = ''; this.s21 = ''; this.s3 = '';
    this.il1 = null; this.il2 = null;
    this.nDesde = 0; this.nHasta = 0; this.nSalto = 0; this.nCod = 0;
    this.fInt1 = false; this.fInt2 = false; this.fMul1 = false; this.fMul2 = false; this.fBien = false;
    this.Resultado = 0;
  }

  Codigo.prototype.textoReg = function (rg) {
    if (!rg) return '';
    if (rg.niv === 0 ? rg.tipo === TV_ALF : rg.texto) return rg.s;
    var v = rg.r;
    if (v > -1.66e308) return formatoGeneral(v, this.registro.sepdec);
    if (igualReal(v, ESP_MAS)) return '+';
    if (igualReal(v, ESP_AMP)) return '&';
    if (igualReal(v, ESP_GUION)) return '-';
    return '';
  };

  Codigo.prototype.guardaReal = function (b, d) {
    if (this.t[b] === POSICION) {
      var rg = this.reg[b];
      rg.r = d;
      rg.texto = false;
    }
  };

  Codigo.prototype.guardaTexto = function (b, s) {
    if (this.t[b] === POSICION) {
      var rg = this.reg[b];
      rg.s = s.length > MAX_TEXTO ? s.slice(0, MAX_TEXTO) : s;
      rg.texto = true;
    }
  };

  Codigo.prototype.salta = function (k) {
    if (this.t[3 * k + 2] !== ETIQUETA) return false;
    this.nCod = this.nSalto;
    return true;
  };

  function codigoEspecial(r) {
    if (igualReal(r, ESP_VACIO)) return -2;
    if (igualReal(r, ESP_AMP)) return -4;
    if (igualReal(r, ESP_MAS)) return -3;
    if (igualReal(r, ESP_GUION)) return -5;
    return r;
  }

  // Operand fetch of the number handlers into slot 1 or 2.
  Codigo.prototype.leeNumero = function (b, nOp, cls) {
    var d, listas = cls === 2 || cls === 3;
    switch (this.t[b]) {
      case ENTEROS: d = this.i[b]; break;
      case REALES: d = cls === 2 ? codigoEspecial(this.r[b]) : this.r[b]; break;
      case INTERVAL:
        if (cls === 0) d = 0;
        else if (cls !== 2) {
          d = this.r[b];
          if (nOp === 1) { this.d11 = this.r2[b]; this.fInt1 = true; } else { this.d21 = this.r2[b]; this.fInt2 = true; }
        }
        break;
      case POSICION: {
        var rg = this.reg[b];
        if (listas && rg.niv === 0 && (rg.tipo === TV_MUL || rg.tipo === TV_VIR)) {
          if (nOp === 1) { this.il1 = rg.il; this.fMul1 = true; } else { this.il2 = rg.il; this.fMul2 = true; }
        } else d = rg.r;
        break;
      }
      case CADENAS:
      case INTERVALCAD:
        if (cls === 0) d = 0;
        break;
    }
    if (d !== undefined) { if (nOp === 1) this.d1 = d; else this.d2 = d; }
  };

  Codigo.prototype.leeTexto = function (b, nOp) {
    var s;
    switch (this.t[b]) {
      case ENTEROS: s = String(this.i[b]); break;
      case REALES: s = formatoGeneral(this.r[b], this.registro.sepdec); break;
      case CADENAS: s = this.pool[this.i[b]]; break;
      case INTERVAL: {
        var a = redondeoEntero(this.r[b]), z = redondeoEntero(this.r2[b]);
        this.nDesde = a === null ? 0 : a;
        this.nHasta = z === null ? 0 : z;
        break;
      }
      case POSICION: s = this.textoReg(this.reg[b]); break;
      case INTERVALCAD:
        s = this.pool[this.i[b]];
        if (nOp === 1) { this.s11 = this.pool[this.i2[b]]; this.fInt1 = true; } else { this.s21 = this.pool[this.i2[b]]; this.fInt2 = true; }
        break;
    }
    if (s !== undefined) { if (nOp === 1) this.s1 = s; else this.s2 = s; }
  };

  var C_RSUM = N.RSUM, C_RDIF = N.RDIF, C_RMULT = N.RMULT, C_RDIVI = N.RDIVI, C_RASIG = N.RASIG, C_RIGUAL = N.RIGUAL,
    C_RDIST = N.RDIST, C_RMEN = N.RMEN, C_RMENEQ = N.RMENEQ, C_RMAY = N.RMAY, C_RMAYEQ = N.RMAYEQ,
    C_NADA = N.NADA, C_FIN = N.FIN, C_GOTOS = N.GOTOS;
  function esComparacion(c) { return c >= C_RIGUAL && c <= C_RMAYEQ; }

  Codigo.prototype.numerica = function (k, fuente, nReg) {
    var b = 3 * k, cod = this.cod[k];
    this.d1 = 0;
    this.d2 = 0;
    this.leeNumero(b, 1, 0);
    this.leeNumero(b + 1, 2, 0);
    if (this.t[b] === CADENAS) this.s1 = this.pool[this.i[b]];
    var fComp = esComparacion(cod);
    if (!fComp && (esPerdido(this.d1) || esPerdido(this.d2))) {
      this.guardaReal(b + 2, PERDIDO);
      return false;
    }
    var c, x = this.d1, y = this.d2;
    // The plain arithmetic and comparisons first: most of what conditions run.
    if (cod <= C_RDIVI || cod === C_RASIG) {
      c = cod === C_RSUM ? x + y : cod === C_RDIF ? x - y : cod === C_RMULT ? x * y : cod === C_RDIVI ? x / y : x;
    } else if (fComp) {
      this.fSalta = cod === C_RIGUAL ? igualReal(x, y) : cod === C_RDIST ? !igualReal(x, y) : cod === C_RMEN ? x < y
        : cod === C_RMENEQ ? x <= y : cod === C_RMAY ? x > y : x >= y;
      c = this.d3;
    } else c = this.calcula(k, cod, fuente);
    this.d3 = c === null ? PERDIDO : c;
    if (this.fSalta) { this.fSalta = false; return this.salta(k); }
    if (!fComp) this.guardaReal(b + 2, this.d3);
    return false;
  };

  function argI(self, b) {
    var t = self.t[b];
    return t === ENTEROS || t === CADENAS ? self.i[b] : 0;
  }

  // The value of a numeric opcode, null when the computation fails; the
  // comparisons set fSalta.
  Codigo.prototype.calcula = function (k, cod, fuente) {
    var x = this.d1, y = this.d2, d = this.d3, n, m, p;
    switch (cod) {
      case N.RSUM: return x + y;
      case N.RDIF: return x - y;
      case N.RMULT: return x * y;
      case N.RDIVI: return x / y;
      case N.CONV: return redondeoEntero(x);
      case N.RSIG: return -x;
      case N.RABS: return Math.abs(x);
      case N.RMAX: return x > y ? x : y;
      case N.RMIN: return x < y ? x : y;
      case N.RPOWER: return potencia(x, y);
      case N.RASIG: return x;
      case N.RIGUAL: this.fSalta = igualReal(x, y); return d;
      case N.RDIST: this.fSalta = !igualReal(x, y); return d;
      case N.RMEN: this.fSalta = x < y; return d;
      case N.RMENEQ: this.fSalta = x <= y; return d;
      case N.RMAY: this.fSalta = x > y; return d;
      case N.RMAYEQ: this.fSalta = x >= y; return d;
      case N.MENCIO: return fuente.DameNumMenciones(argI(this, 3 * k));
      case N.CARACT: return fuente.DameNumCaracteres(argI(this, 3 * k));
      case N.MEDIA: case N.MAXIMO: case N.MINIMO: case N.MINRAN: case N.MAXRAN: case N.DESVTIP: case N.VARIANZA:
      case N.SUMA: case N.XSUMA: case N.XMEDIA: case N.XDESV: case N.XVARI: case N.MAXIDX: case N.MINIDX:
      case N.REPE: case N.RANKING:
        return this.estadistica(cod);
      case N.EXPON: return Math.exp(x);
      case N.LNEP: return Math.log(x);
      case N.LOGARIT: return Math.log10(x);
      case N.NUMALE:
        n = redondeoEntero(x);
        if (n === null) return null;
        return n > 0 ? Math.floor(Math.random() * (n + 1)) : 0;
      case N.RAIZC: return Math.sqrt(x);
      case N.RAIZN: return potencia(y, 1 / x);
      case N.REDON:
        n = redondeoEntero(y);
        // An infinity or NaN is written as text that does not read back.
        if (n === null || !isFinite(x)) return null;
        return Number(fijo(x, Math.min(Math.max(n, 0), 18))) + 0;
      case N.TRUNCA:
        if (!(Math.abs(x) < 9.2e18)) return null;
        return Math.trunc(x) + 0;
      case N.ACUM: return this.dAnt + x;
      case N.CAMBESC: return y + 1 - x;
      case N.NUMERA: return this.dAnt + 1 > x ? 1 : this.dAnt + 1;
      case N.ANYOS: case N.MESES: case N.DIAS: return diferenciaFechas(cod, x, y);
      case N.HORAS: case N.MINUT: case N.SEGUN: return diferenciaHoras(cod, x, y);
      case N.GRUPOS:
        if (x === this.dAnt2) return this.dAnt;
        this.dAnt2 = x;
        return this.dAnt + 1;
      case N.LAST: {
        var s = String(fuente.DameDatoAnterior(argI(this, 3 * k)) || '');
        if (!s) return d;
        var u = textoAEntero(s.slice(s.lastIndexOf(';') + 1));
        return u === null ? d : u;
      }
      case N.STR2INT: return redondeoEntero(x);
      case N.STR2FLT: return x;
      case N.SUMFECHA: return y === 0 ? x / 365 : y === 1 ? x / 30 : x;
      case N.SUMHORA: return y === 0 ? x / 3600 : y === 1 ? x / 60 : x;
      case N.EXTFECHA:
        p = decodificaFecha(x);
        return p ? (y === 0 ? p[0] : y === 1 ? p[1] : p[2]) : null;
      case N.EXTHORA:
        p = decodificaHora(x);
        return p ? (y === 0 ? p[0] : y === 1 ? p[1] : p[2]) : null;
      case N.CREAFECHA: return x;
      case N.CREAHORA: {
        if (!(Math.abs(x) < 1e9)) return null;
        n = redondeoEntero(x);
        if (n === null) return null;
        var nHora = Math.trunc(x / 3600);
        var nMin = Math.trunc(Math.trunc(x - nHora * 3600.0) / 60);
        return codificaHora(nHora, nMin, n % 60);
      }
      case N.CREAANO:
        n = redondeoEntero(x);
        p = n === null ? null : codificaFecha(n, 1, 1);
        return p === null ? null : p - 1;
      case N.CREAMES:
        n = redondeoEntero(x);
        m = redondeoEntero(y);
        p = n === null || m === null ? null : codificaFecha(n, m, 1);
        return p === null ? null : p - 1;
      case N.CUOTAR:
      case N.CUOTAT:
        return -1;   // no quota store in the simulator
      case N.REXP: return 1;
      default: return d;   // opcodes without an action keep the previous result
    }
  };

  // The m values of a statistics instruction ride two by two in the NADA
  // instructions after it.
  Codigo.prototype.estadistica = function (cod) {
    var m = redondeoEntero(this.d1);
    if (m === null || m < 0) return null;
    var nLlevadas = Math.floor((m + 1) / 2);
    if (this.nCod + nLlevadas >= this.n) return null;
    var l = [];
    for (var k = 1; k <= nLlevadas; ++k) {
      for (var j = 0; j < 2; ++j) {
        var b = 3 * (this.nCod + k) + j, t = this.t[b];
        if (t === ENTEROS) l.push(this.i[b]);
        else if (t === REALES) l.push(this.r[b]);
        else if (t === POSICION) l.push(this.reg[b].r);
      }
    }
    this.nCod += nLlevadas;
    var a;
    switch (cod) {
      case N.SUMA: a = acumular(l); return a.falta ? PERDIDO : a.S;
      case N.XSUMA: return acumular(l).S;
      case N.MEDIA: a = acumular(l); return a.n === 0 || a.falta ? PERDIDO : a.S / a.n;
      case N.XMEDIA: a = acumular(l); return a.n === 0 ? PERDIDO : a.S / a.n;
      case N.VARIANZA: return varianza(l, true);
      case N.XVARI: return varianza(l, false);
      case N.DESVTIP: case N.XDESV: {
        var v = varianza(l, cod === N.DESVTIP);
        return esPerdido(v) ? v : Math.sqrt(v);
      }
      case N.MAXIMO: return maximoLista(l)[0];
      case N.MAXIDX: return maximoLista(l)[1] + 1;
      case N.MINIMO: return minimoLista(l)[0];
      case N.MINIDX: return minimoLista(l)[1] + 1;
      case N.MAXRAN: return rangoLista(l);
      case N.MINRAN: return rangoMinLista(l);
      case N.REPE: return repetidosLista(l);
      case N.RANKING: return rankingLista(l);
    }
    return null;
  };

  Codigo.prototype.intervalo = function (k) {
    var b = 3 * k, cod = this.cod[k];
    this.fInt1 = this.fInt2 = false;
    this.leeNumero(b, 1, 1);
    this.leeNumero(b + 1, 2, 1);
    if (cod !== N.RIGUAL && cod !== N.RDIST) return false;
    this.fBien = (this.fInt1 && this.d1 <= this.d2 && this.d2 <= this.d11) || (this.fInt2 && this.d2 <= this.d1 && this.d1 <= this.d21);
    return (cod === N.RIGUAL) === this.fBien && this.salta(k);
  };

  function algun(il, cumple) {
    for (var k = 0; k < il.length; ++k) if (cumple(il[k])) return true;
    return false;
  }

  Codigo.prototype.multiple = function (k) {
    var b = 3 * k, cod = this.cod[k], self = this;
    this.fMul1 = this.fMul2 = false;
    this.leeNumero(b, 1, 2);
    this.leeNumero(b + 1, 2, 2);
    if (cod !== N.RIGUAL && cod !== N.RDIST) return false;
    if (this.fMul1 && this.fMul2) {
      var a = this.il1, z = this.il2;
      this.fBien = a.length === z.length && a.every(function (c, j) { return c === z[j]; });
    } else if (this.fMul1) this.fBien = algun(this.il1, function (c) { return igualReal(c, self.d2); });
    else if (this.fMul2) this.fBien = algun(this.il2, function (c) { return igualReal(c, self.d1); });
    else this.fBien = false;
    return (cod === N.RIGUAL) === this.fBien && this.salta(k);
  };

  Codigo.prototype.multipleIntervalo = function (k) {
    var b = 3 * k, cod = this.cod[k], self = this;
    this.fMul1 = this.fMul2 = this.fInt1 = this.fInt2 = false;
    this.leeNumero(b, 1, 3);
    this.leeNumero(b + 1, 2, 3);
    if (cod === N.RIGUAL || cod === N.RDIST) {
      this.fBien = (this.fMul1 && this.fInt2 && algun(this.il1, function (c) { return self.d2 <= c && c <= self.d21; }))
        || (this.fMul2 && this.fInt1 && algun(this.il2, function (c) { return self.d1 <= c && c <= self.d11; }));
      return (cod === N.RIGUAL) === this.fBien && this.salta(k);
    }
    if (cod === N.ELON) {
      this.fBien = this.fMul1 ? this.il1.length === this.d2 : this.fMul2 && this.il2.length === this.d1;
      return this.fBien && this.salta(k);
    }
    return false;
  };

  Codigo.prototype.texto = function (k) {
    var b = 3 * k, cod = this.cod[k];
    this.fInt1 = this.fInt2 = false;
    this.leeTexto(b, 1);
    this.leeTexto(b + 1, 2);
    var s1 = this.s1, s2 = this.s2, d;
    switch (cod) {
      case N.RIGUAL:
      case N.RDIST:
        this.fBien = (this.fInt1 && s1 <= s2 && s2 <= this.s11) || (this.fInt2 && s2 <= s1 && s1 <= this.s21) || coincideComodin(s1, s2);
        return (cod === N.RIGUAL) === this.fBien && this.salta(k);
      case N.RMEN: return s1 < s2 && this.salta(k);
      case N.RMENEQ: return s1 <= s2 && this.salta(k);
      case N.RMAY: return s1 > s2 && this.salta(k);
      case N.RMAYEQ: return s1 >= s2 && this.salta(k);
      case N.SUBCAD: return s2 !== '' && s1.indexOf(s2) >= 0 && this.salta(k);
      case N.REXP: return false;
      case N.STR2INT:
      case N.STR2FLT:
        d = textoAReal(s1, this.registro.sepdec);
        if (d === null) d = PERDIDO;
        else if (cod === N.STR2INT) { d = redondeoEntero(d); if (d === null) d = PERDIDO; }
        this.guardaReal(b + 2, d);
        return false;
      case N.RASIG: case N.TIPCAD: case N.INT2STR: case N.FLT2STR: this.s3 = s1; break;
      case N.SUBSTR: {
        var nCuenta = this.nHasta - this.nDesde + 1;
        this.s3 = nCuenta > 0 ? s1.substr(Math.max(this.nDesde, 1) - 1, nCuenta) : '';
        break;
      }
    }
    this.guardaTexto(b + 2, this.s3);
    return false;
  };

  var FUENTE_VACIA = {
    EsDatoMas: function () { return false; },
    EsDatoAmpersand: function () { return false; },
    EsDatoGuion: function () { return false; },
    EsDatoVacio: function () { return false; },
    DameDatoNumero: function () { return PERDIDO; },
    DameDatoTexto: function () { return ''; },
    DameDatoCodigos: function () { return []; },
    DameDatoAnterior: function () { return ''; },
    DameNumMenciones: function () { return 0; },
    DameNumCaracteres: function () { return 0; },
    GuardaDatoTexto: function () {},
    GuardaDatoEntero: function () {},
    GuardaDatoReal: function () {},
    GuardaDatoActivo: function () {},
    DameDatoActivo: function () { return true; }
  };

  // One run against the record of fuente (the 15 data callbacks; missing ones
  // answer as for an empty record). {ok, resultado, texto (the result
  // register's text), error}.
  Codigo.prototype.Ejecutar = function (fuente) {
    var F = {}, nReg = -1, k;
    for (k in FUENTE_VACIA) F[k] = fuente && typeof fuente[k] === 'function' ? fuente[k].bind(fuente) : FUENTE_VACIA[k];
    this.dAnt = 0;
    this.dAnt2 = PERDIDO;
    for (k = 0; k < this.variables.length; ++k) {
      var rg = this.variables[k], v = rg.pos;
      if (v === -1) {
        if (F.DameDatoActivo(nReg)) rg.r = 1;
      } else if (v >= 0) {
        if (rg.tipo === TV_MUL || rg.tipo === TV_VIR) rg.il = (F.DameDatoCodigos(nReg, v) || []).slice();
        else if (rg.tipo === TV_ALF) rg.s = String(F.DameDatoTexto(nReg, v) || '').slice(0, MAX_TEXTO);
        else if (F.EsDatoMas(nReg, v)) rg.r = ESP_MAS;
        else if (F.EsDatoAmpersand(nReg, v)) rg.r = ESP_AMP;
        else if (F.EsDatoGuion(nReg, v)) rg.r = ESP_GUION;
        else if (F.EsDatoVacio(nReg, v)) rg.r = ESP_VACIO;
        else rg.r = Number(F.DameDatoNumero(nReg, v));
      }
    }
    var error = this.corre(F, nReg);
    if (error) {
      this.Resultado = PERDIDO;
      return { ok: false, resultado: PERDIDO, error: error };
    }
    this.devuelve(F, nReg);
    return { ok: true, resultado: this.Resultado, texto: this.resultado ? this.resultado.s : '', error: '' };
  };

  Codigo.prototype.corre = function (F, nReg) {
    var pasos = 0, n = this.n, H = Interp.histograma;
    this.nCod = 0;
    this.fSalta = false;
    for (;;) {
      var k = this.nCod;
      if (k < 0 || k >= n) return 'el código salta fuera de sus instrucciones';
      if (++pasos > MAX_PASOS) return 'el código superó el límite de pasos';
      var cod = this.cod[k];
      if (H) H[cod]++;
      if (cod === C_NADA) { this.nCod = k + 1; continue; }
      if (cod === C_FIN) return '';
      var br = 3 * k + 2;
      if (this.t[br] === ETIQUETA) {
        this.nSalto = this.i[br] > 0 ? this.i[br] - 1 : -1;
        if (cod === C_GOTOS) { this.nCod = this.nSalto; continue; }
      }
      var fSalto = false;
      switch (this.cls[k]) {
        case 0: fSalto = this.numerica(k, F, nReg); break;
        case 1: fSalto = this.intervalo(k); break;
        case 2: fSalto = this.multiple(k); break;
        case 3: fSalto = this.multipleIntervalo(k); break;
        case 4: fSalto = this.texto(k); break;
      }
      if (!fSalto) this.nCod += 1;
    }
  };

  Codigo.prototype.devuelve = function (F, nReg) {
    var R = this.resultado;
    if (!R) { this.Resultado = PERDIDO; return; }
    var k = R.pos, v = R.r;
    if (k >= 0) {
      if (R.tipo === TV_ALF) F.GuardaDatoTexto(nReg, k, R.s);
      else if (esPerdido(v)) F.GuardaDatoTexto(nReg, k, '');
      else {
        var n = R.tipo === TV_CATNOM || R.tipo === TV_BOOLEAN ? redondeoEntero(v) : null;
        if (n !== null) F.GuardaDatoEntero(nReg, k, n);
        else F.GuardaDatoReal(nReg, k, v);
        this.dAnt = v;
      }
    } else if (k === -1) {
      F.GuardaDatoActivo(nReg, v === 1);
    }
    this.Resultado = v;
  };

  // A code text read once; null and the reason when it cannot be read.
  // nDestino: the variable a compact form assigns (see leerCompacto).
  function Leer(sTexto, registro, nDestino) {
    try {
      return { codigo: new Codigo(sTexto, registro, nDestino), error: '' };
    } catch (e) {
      if (e instanceof ErrorCodigo) return { codigo: null, error: e.message };
      throw e;
    }
  }

  return {
    Registro: Registro,
    Codigo: Codigo,
    Leer: Leer,
    ErrorCodigo: ErrorCodigo,
    PERDIDO: PERDIDO,
    ESP_VACIO: ESP_VACIO, ESP_AMP: ESP_AMP, ESP_MAS: ESP_MAS, ESP_GUION: ESP_GUION,
    N: N,
    pako: null,
    // When an array, counts the instructions run by opcode.
    histograma: null,
    // Helpers the engine and the tests use.
    formatoGeneral: formatoGeneral,
    fijo: fijo,
    textoAReal: textoAReal,
    redondeoEntero: redondeoEntero,
    coincideComodin: coincideComodin,
    esEmpaquetado: esEmpaquetado,
    desempaquetar: desempaquetar,
    decodificaFecha: decodificaFecha,
    codificaFecha: codificaFecha,
    diferenciaFechas: diferenciaFechas,
    estadisticas: { maximo: maximoLista, minimo: minimoLista, rango: rangoLista, rangoMin: rangoMinLista,
      repetidos: repetidosLista, ranking: rankingLista, varianza: varianza }
  };
})();
if (typeof module !== 'undefined') module.exports = Interp;
