// The interview engine without the page: a cursor over the elements of the
// runtime flow (V, B, E, T, M, X, S and P), their hide conditions, default
// values, filters, jumps and controls run through interp.js, the answer
// checks, test replay and the records the program stores or shows. Pure: no
// DOM. The effects the flow leaves to the runtime are in runtime/README.md.
var MB = (function () {
  'use strict';

  var TV = { CATNOM: 1, MUL: 2, NUMMET: 3, NUMORD: 4, ALF: 5, FEC: 6, HOR: 7, ALEA: 9, VIR: 10, FECHOR: 11, BOOLEAN: 14 };
  var ESPECIALES = { '+': true, '*': true, '&': true, '-': true };

  function esLista(tip) { return tip === TV.MUL || tip === TV.VIR; }

  // The fields an element shows: its own node (V) or its "vars".
  function camposDe(e) {
    if (!e) return [];
    if (e.tipo === 'V') return [e];
    return Array.isArray(e.vars) ? e.vars : [];
  }
  function nombreDe(e) {
    if (!e) return '';
    if (e.tipo === 'V' || e.tipo === 'T' || e.tipo === 'X' || e.tipo === 'S') return String(e.nom || '');
    var c = camposDe(e);
    return c.length ? String(c[0].nom || '') : String(e.nom || '');
  }

  // ---- answers ----------------------------------------------------------------

  // A typed answer as the record keeps it: a number, a text, a list of codes
  // or one of the special answers; null when it does not fit the type.
  function leeRespuesta(sTexto, tip, sepdec) {
    var s = String(sTexto === undefined || sTexto === null ? '' : sTexto);
    var t = s.trim();
    if (tip === TV.ALF) return s;
    if (ESPECIALES[t]) return t === '*' ? '+' : t;
    if (t === '') return null;
    if (esLista(tip)) {
      var partes = t.split(/[;,\s]+/), l = [];
      for (var k = 0; k < partes.length; ++k) {
        if (!/^-?\d+$/.test(partes[k])) return null;
        l.push(parseInt(partes[k], 10));
      }
      return l;
    }
    if (tip === TV.FEC || tip === TV.FECHOR) {
      var f = /^(\d{1,2})\/(\d{1,2})\/(\d{1,4})(?:\s+(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?$/.exec(t);
      if (!f) return null;
      var d = Interp.codificaFecha(+f[3], +f[2], +f[1]);
      if (d === null) return null;
      if (f[4] !== undefined) {
        if (+f[4] > 23 || +f[5] > 59 || +(f[6] || 0) > 59) return null;
        d += (+f[4] * 3600 + +f[5] * 60 + +(f[6] || 0)) / 86400;
      }
      return d;
    }
    if (tip === TV.HOR) {
      var h = /^(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?$/.exec(t);
      if (!h || +h[1] > 23 || +h[2] > 59 || +(h[3] || 0) > 59) return null;
      return (+h[1] * 3600 + +h[2] * 60 + +(h[3] || 0)) / 86400;
    }
    var x = Interp.textoAReal(t, sepdec);
    if (x === null) return null;
    if ((tip === TV.CATNOM || tip === TV.NUMORD || tip === TV.BOOLEAN) && x !== Math.trunc(x)) return null;
    return x;
  }

  // An answer as the records carry it: text, codes joined with ";".
  function textoRespuesta(v, sepdec) {
    if (v === undefined || v === null) return '';
    if (Array.isArray(v)) return v.join(';');
    if (typeof v === 'number') return Interp.formatoGeneral(v, sepdec);
    return String(v);
  }

  // "Valores permitidos": values and ranges a_b (or a-b) separated by ";".
  function enValores(v, sValp) {
    if (!sValp) return true;
    var numeros = Array.isArray(v) ? v : [v];
    var partes = String(sValp).split(';');
    return numeros.every(function (x) {
      if (typeof x !== 'number') return true;
      return partes.some(function (p) {
        p = p.trim();
        if (!p) return false;
        var m = /^(-?[\d.,]+)\s*[_-]\s*(-?[\d.,]+)$/.exec(p);
        if (m) return x >= parseFloat(m[1].replace(',', '.')) && x <= parseFloat(m[2].replace(',', '.'));
        return parseFloat(p.replace(',', '.')) === x;
      });
    });
  }

  // The problem with a typed answer of field c ('' when there is none).
  function compruebaRespuesta(c, sTexto, sepdec) {
    var vacio = String(sTexto === undefined || sTexto === null ? '' : sTexto).trim() === '';
    if (vacio) return c.nece === 1 ? 'Respuesta obligatoria' : '';
    var v = leeRespuesta(sTexto, c.tip, sepdec);
    if (v === null) return 'Respuesta no válida';
    if (!enValores(v, c.valp)) return 'Valor no permitido';
    return '';
  }

  // ---- the engine ----------------------------------------------------------------

  // doc: {flujo: [...], codcomp: [...], registro: REGISTROVARS}; avisar(texto)
  // receives the warnings (one per code index).
  function Motor(doc, avisar) {
    doc = doc || {};
    this.flujo = Array.isArray(doc.flujo) ? doc.flujo : [];
    this.codcomp = Array.isArray(doc.codcomp) ? doc.codcomp : [];
    this.registro = new Interp.Registro(doc.registro);
    this.avisar = avisar || function () {};
    var rot = doc.rotacion && typeof doc.rotacion === 'object' ? doc.rotacion : {};
    this.rotaVars = rot.vars && typeof rot.vars === 'object' ? rot.vars : {};
    var listas = Array.isArray(doc.grupos) ? doc.grupos : [];
    if (Array.isArray(rot.listas) && Array.isArray(doc.listasgrupos)) rotaGrupos(this.flujo, rot.listas, doc.listasgrupos, listas);
    if (Array.isArray(rot.grupos)) rota(this.flujo, rot.grupos, listas);
    this.avisados = {};
    this.codigos = {};
    this.posicion = {};
    var self = this;
    this.flujo.forEach(function (e, k) {
      var n = nombreDe(e).toUpperCase();
      if (n && !(n in self.posicion)) self.posicion[n] = k;
      camposDe(e).forEach(function (c) {
        var m = String(c.nom || '').toUpperCase();
        if (m && !(m in self.posicion)) self.posicion[m] = k;
      });
    });
    this.Reiniciar();
  }

  // An order text ("2;1;3", 1-based): its numbers.
  function numerosOrden(sOrden) {
    return String(sOrden || '').split(/[;,]/).map(function (x) { return parseInt(x, 10); }).filter(isFinite);
  }
  // The question list (1-based) element e belongs to: its "grupo", else the
  // list whose questions ("pregini" to "pregfin", 0-based) hold its question;
  // 0 for none.
  function listaDe(e, listas) {
    if (!e) return 0;
    if (Number(e.grupo) > 0) return Number(e.grupo);
    var p = Number(e.preg) - 1;
    for (var i = 0; i < listas.length; ++i)
      if (listas[i] && p >= Number(listas[i].pregini) && p <= Number(listas[i].pregfin)) return i + 1;
    return 0;
  }
  // Puts the pieces (arrays of elements) in the given order (0-based
  // indexes; those it does not name follow in their own order) into the
  // places they held in the flow.
  function reordena(flujo, sitios, piezas, nums) {
    var orden = [];
    nums.forEach(function (n) { if (n >= 1 && n <= piezas.length && orden.indexOf(n - 1) < 0) orden.push(n - 1); });
    piezas.forEach(function (q, k) { if (orden.indexOf(k) < 0) orden.push(k); });
    var seq = [];
    orden.forEach(function (k) { seq = seq.concat(piezas[k]); });
    sitios.forEach(function (k, j) { flujo[k] = seq[j]; });
  }

  // The rotation chosen for each question list n ("grupo" n of its
  // elements): an order of its questions ("2;1;3", 1-based); questions it
  // does not name follow in their own order.
  function rota(flujo, grupos, listas) {
    grupos.forEach(function (sOrden, i) {
      var nums = numerosOrden(sOrden);
      if (!nums.length) return;
      var sitios = [], preguntas = [], porClave = {};
      flujo.forEach(function (e, k) {
        if (listaDe(e, listas) !== i + 1) return;
        sitios.push(k);
        var c = e.pag + ':' + e.preg;
        if (!porClave[c]) { porClave[c] = []; preguntas.push(porClave[c]); }
        porClave[c].push(e);
      });
      reordena(flujo, sitios, preguntas, nums);
    });
  }

  // The rotation chosen for each group of lists g ("ROTACION_LISTAS"): an
  // order of its lists ("grupini" to "grupfin", 1-based) moved as whole
  // blocks; lists it does not name follow in their own order.
  function rotaGrupos(flujo, ordenes, listasgrupos, listas) {
    ordenes.forEach(function (sOrden, g) {
      var lg = listasgrupos[g], nums = numerosOrden(sOrden);
      if (!lg || !nums.length) return;
      var ini = Number(lg.grupini), fin = Number(lg.grupfin);
      if (!(ini >= 1) || !(fin >= ini)) return;
      var sitios = [], bloques = [];
      for (var l = ini; l <= fin; ++l) bloques.push([]);
      flujo.forEach(function (e, k) {
        var n = listaDe(e, listas);
        if (n < ini || n > fin) return;
        sitios.push(k);
        bloques[n - ini].push(e);
      });
      reordena(flujo, sitios, bloques, nums);
    });
  }

  Motor.prototype.Reiniciar = function () {
    this.valores = {};
    this.resultado = '';
    for (var r in this.rotaVars) {
      var v = leeRespuesta(this.rotaVars[r], this.tipoDe ? this.tipoDe(r, TV.ALF) : TV.ALF, this.registro.sepdec);
      if (v !== null) this.valores[String(r).toUpperCase()] = v;
    }
    this.anteriores = {};
    this.activo = true;
    this.historia = [];
    this.actual = null;
    this.fin = false;
    this.inicio = 0;
  };

  Motor.prototype.numeroDe = function (sNom) {
    var e = this.registro.porNombre[String(sNom).toUpperCase()];
    return e ? e.n : -1;
  };
  Motor.prototype.nombreNumero = function (n) {
    var e = this.registro.porNumero[n];
    return e ? e.nom.toUpperCase() : '';
  };
  Motor.prototype.tipoDe = function (sNom, nDefecto) {
    var e = this.registro.porNombre[String(sNom).toUpperCase()];
    return e ? e.tip : nDefecto;
  };

  // The 15 data callbacks over the interview record.
  Motor.prototype.fuente = function () {
    var self = this;
    function v(n) { return self.valores[self.nombreNumero(n)]; }
    function guarda(n, x) {
      var nom = self.nombreNumero(n);
      if (!nom) return;
      if (self.valores[nom] !== undefined) {
        var a = self.anteriores[nom] || '';
        self.anteriores[nom] = (a ? a + ';' : '') + textoRespuesta(self.valores[nom], '.');
      }
      if (x === '' && self.registro.tipo(n) !== TV.ALF) delete self.valores[nom];
      else self.valores[nom] = x;
    }
    return {
      EsDatoMas: function (r, n) { return v(n) === '+'; },
      EsDatoAmpersand: function (r, n) { return v(n) === '&'; },
      EsDatoGuion: function (r, n) { return v(n) === '-'; },
      EsDatoVacio: function (r, n) { return v(n) === ''; },
      DameDatoNumero: function (r, n) {
        var x = v(n);
        if (typeof x === 'number') return x;
        if (Array.isArray(x)) return x.length ? x[0] : Interp.PERDIDO;
        var y = typeof x === 'string' ? Interp.textoAReal(x, self.registro.sepdec) : null;
        return y === null ? Interp.PERDIDO : y;
      },
      DameDatoTexto: function (r, n) { var x = v(n); return x === undefined ? '' : textoRespuesta(x, self.registro.sepdec); },
      DameDatoCodigos: function (r, n) { var x = v(n); return Array.isArray(x) ? x : typeof x === 'number' ? [x] : []; },
      DameDatoAnterior: function (n) { return self.anteriores[self.nombreNumero(n)] || ''; },
      DameNumMenciones: function (n) { var x = v(n); return Array.isArray(x) ? x.length : x === undefined ? 0 : 1; },
      DameNumCaracteres: function (n) { var x = v(n); return x === undefined ? 0 : textoRespuesta(x, self.registro.sepdec).length; },
      GuardaDatoTexto: function (r, n, s) { guarda(n, s); },
      GuardaDatoEntero: function (r, n, x) { guarda(n, x); },
      GuardaDatoReal: function (r, n, x) { guarda(n, x); },
      GuardaDatoActivo: function (r, f) { self.activo = !!f; },
      DameDatoActivo: function () { return self.activo; }
    };
  };

  // Runs the code of index nIdx (the scratch values belong to the element
  // that owns sClave); null when it cannot be read or run, with one warning
  // naming the code index.
  Motor.prototype.corre = function (sClave, nIdx, nDestino) {
    var idx = Number(nIdx);
    var sTexto = this.codcomp[idx];
    if (!(idx >= 0) || typeof sTexto !== 'string') return this.falla(idx, 'no hay código ' + nIdx);
    var c = this.codigos[sClave];
    if (!c) {
      var l = Interp.Leer(sTexto, this.registro, nDestino);
      if (!l.codigo) return this.falla(idx, l.error);
      c = this.codigos[sClave] = l.codigo;
    }
    var x = c.Ejecutar(this.fuente());
    if (!x.ok) return this.falla(idx, x.error);
    return x;
  };
  // Runs a code given as its text (a text's reference): null when it cannot.
  Motor.prototype.correTexto = function (sClave, sTexto, nDestino) {
    var c = this.codigos['t:' + sClave];
    if (!c) {
      var l = Interp.Leer(String(sTexto), this.registro, nDestino);
      if (!l.codigo) return this.falla('t:' + sClave, l.error);
      c = this.codigos['t:' + sClave] = l.codigo;
    }
    var x = c.Ejecutar(this.fuente());
    return x.ok ? x : this.falla('t:' + sClave, x.error);
  };
  Motor.prototype.falla = function (idx, sError) {
    if (!this.avisados[idx]) {
      this.avisados[idx] = true;
      this.avisar('Código ' + idx + ': ' + sError);
    }
    return null;
  };
  // A condition holds when its code gives 1; one that cannot run does not hold.
  Motor.prototype.cumple = function (sClave, nIdx) {
    if (nIdx === undefined || nIdx === '') return false;
    var x = this.corre(sClave, nIdx, -2);
    return !!x && x.resultado === 1;
  };

  // Where a jump or filter leads: an element index, or -1 for the end.
  Motor.prototype.destino = function (sNom) {
    var s = String(sNom || '');
    if (!s || /^@.*@$/.test(s)) return -1;
    var k = this.posicion[s.toUpperCase()];
    return k === undefined ? -2 : k;
  };

  // Hidden fields get their default value: the first whose condition holds
  // (or has none).
  Motor.prototype.valorDefecto = function (k, c) {
    var defs = Array.isArray(c.valdefs) ? c.valdefs : [];
    var sNom = String(c.nom || '').toUpperCase(), n = this.numeroDe(sNom);
    for (var j = 0; j < defs.length; ++j) {
      var d = defs[j], clave = k + ':' + sNom + ':vd' + j;
      if (d.codcomp !== undefined && !this.cumple(clave + ':c', d.codcomp)) continue;
      if (d.cnd && d.codcomp === undefined) continue;
      if (d.xpr_codcomp !== undefined && d.xpr_codcomp !== '') {
        var antes = this.valores[sNom];
        var x = this.corre(clave, d.xpr_codcomp, n);
        // A code that hands nothing back (its result is RESULT) leaves its value.
        if (x && this.valores[sNom] === antes) {
          if (c.tip === TV.ALF) this.valores[sNom] = x.texto;
          else if (isFinite(x.resultado) && x.resultado > Interp.PERDIDO) this.valores[sNom] = x.resultado;
        }
        return;
      }
      var m = /^\s*VALOR\((.*)\)\s*$/i.exec(String(d.xpr || ''));
      var v = leeRespuesta(m ? m[1] : d.xpr, c.tip, this.registro.sepdec);
      if (v !== null) this.valores[sNom] = v;
      return;
    }
  };

  // Whether field c of element k is hidden (its defaults then applied).
  Motor.prototype.oculto = function (k, c) {
    var f = c.oculta === 1 || (c.oculta_codcomp !== undefined && this.cumple(k + ':' + c.nom + ':oc', c.oculta_codcomp));
    if (f) this.valorDefecto(k, c);
    return f;
  };

  // The first filter of element k that holds: its target, or undefined.
  Motor.prototype.filtrado = function (k) {
    var e = this.flujo[k], l = Array.isArray(e.filtros) ? e.filtros : [];
    for (var j = 0; j < l.length; ++j)
      if (this.cumple(k + ':f' + j, l[j].codcomp)) return l[j].nomvar;
    return undefined;
  };

  // The screen that starts at element k or after: the page, the elements it
  // shows with their visible fields, and where the next one starts; null at
  // the end of the interview.
  Motor.prototype.pantalla = function (k) {
    var n = this.flujo.length, vueltas = 0;
    while (k >= 0 && k < n && vueltas++ <= n) {
      var p = this.flujo[k].pag, elementos = [], j = k, siguiente = -3;
      while (j < n && this.flujo[j].pag === p) {
        var f = this.filtrado(j);
        if (f !== undefined) {
          var d = this.destino(f);
          if (d === -1) { siguiente = -1; break; }
          if (d === -2 || (d > j && this.flujo[d].pag === p)) { j = d === -2 ? j + 1 : d; continue; }
          siguiente = d > j ? d : j + 1;
          break;
        }
        var e = this.flujo[j], self = this;
        var visibles = camposDe(e).filter(function (c) { return !self.oculto(j, c); });
        if (e.tipo !== 'P' && (visibles.length || e.tipo === 'T' || e.tipo === 'X' || e.tipo === 'S'))
          elementos.push({ indice: j, elemento: e, campos: visibles });
        ++j;
      }
      if (siguiente === -3) siguiente = j < n ? j : -1;
      if (elementos.length) return { pag: p, inicio: k, elementos: elementos, siguiente: siguiente };
      if (siguiente < 0) return null;
      k = siguiente;
    }
    return null;
  };

  // Starts at element k (the first when k is not one).
  Motor.prototype.Empezar = function (k) {
    this.historia = [];
    this.fin = false;
    this.inicio = k >= 0 && k < this.flujo.length ? k : 0;
    this.actual = this.pantalla(this.inicio);
    if (!this.actual) this.fin = true;
    return this.actual;
  };

  // The typed answers of the current screen (by field name): the problems
  // found, and when none, the messages of the controls that hold (one that
  // refuses keeps the screen; one that warns lets it go). Returns
  // {errores: {NOM: text}, mensajes: [{texto, rechaza}], avanza}.
  Motor.prototype.Siguiente = function (respuestas, nIdioma, sIr) {
    var res = { errores: {}, mensajes: [], avanza: false };
    if (!this.actual) return res;
    var self = this, sep = this.registro.sepdec;
    respuestas = respuestas || {};
    var hayError = false;
    // The open part of a semi-open answer whose code is not chosen is
    // neither checked nor kept.
    this.actual.elementos.forEach(function (x) {
      x.campos.forEach(function (c) {
        var sNom = String(c.nom).toUpperCase();
        if (!self.Abierto(c, respuestas)) return;
        var e = compruebaRespuesta(c, respuestas[sNom], sep);
        if (e) { res.errores[sNom] = e; hayError = true; }
      });
    });
    if (hayError) return res;
    var previos = {};
    this.actual.elementos.forEach(function (x) {
      x.campos.forEach(function (c) {
        var sNom = String(c.nom).toUpperCase(), s = respuestas[sNom];
        previos[sNom] = self.valores[sNom];
        if (!self.Abierto(c, respuestas)) delete self.valores[sNom];
        else if (String(s === undefined ? '' : s).trim() === '' && c.tip !== TV.ALF) delete self.valores[sNom];
        else self.valores[sNom] = leeRespuesta(s, c.tip, sep);
      });
    });
    var rechaza = false;
    this.actual.elementos.forEach(function (x) {
      var l = [];
      if (Array.isArray(x.elemento.controles)) l = l.concat(x.elemento.controles);
      x.campos.forEach(function (c) { if (c !== x.elemento && Array.isArray(c.controles)) l = l.concat(c.controles); });
      l.forEach(function (ct, j) {
        if (!self.cumple(x.indice + ':ct' + j + ':' + ct.cnd, ct.codcomp)) return;
        var r = Number(ct.acc) === 0;
        res.mensajes.push({ texto: textoIdioma(ct.mens, nIdioma) || ct.cnd || '', rechaza: r });
        if (r) rechaza = true;
      });
    });
    if (rechaza) {
      for (var k in previos) if (previos[k] === undefined) delete self.valores[k]; else self.valores[k] = previos[k];
      return res;
    }
    var siguiente = this.actual.siguiente;
    // A button that leads to a field or table: there, once the screen is answered.
    if (sIr !== undefined) {
      var dIr = this.destino(sIr);
      if (dIr === -2) res.mensajes.push({ texto: 'El destino ' + sIr + ' no está en el flujo', rechaza: false });
      else siguiente = dIr;
    }
    for (var i = 0; sIr === undefined && i < this.actual.elementos.length && siguiente === this.actual.siguiente; ++i) {
      var x = this.actual.elementos[i], saltos = Array.isArray(x.elemento.saltos) ? x.elemento.saltos : [];
      for (var j = 0; j < saltos.length; ++j) {
        if (!this.cumple(x.indice + ':s' + j, saltos[j].codcomp)) continue;
        var d = this.destino(saltos[j].nomvar);
        siguiente = d === -2 ? siguiente : d;
        break;
      }
    }
    this.historia.push(this.actual.inicio);
    this.actual = siguiente < 0 ? null : this.pantalla(siguiente);
    if (!this.actual) this.fin = true;
    res.avanza = true;
    return res;
  };

  // Whether the open field c of a semi-open answer is asked: one of its
  // opening codes ("codsemi") is in the answer of its semi-open field
  // ("varsemi"), as typed on this screen (respuestas, by name) or given
  // before. A field without both is always asked.
  Motor.prototype.Abierto = function (c, respuestas) {
    var sPadre = String(c && c.varsemi || '').trim().toUpperCase();
    var sCods = String(c && c.codsemi !== undefined && c.codsemi !== null ? c.codsemi : '').trim();
    if (!sPadre || sCods === '') return true;
    var v = respuestas && sPadre in respuestas
      ? leeRespuesta(respuestas[sPadre], this.tipoDe(sPadre, TV.MUL), this.registro.sepdec) : this.valores[sPadre];
    var l = Array.isArray(v) ? v : typeof v === 'number' ? [v] : [];
    return sCods.split(/[;,\s]+/).some(function (x) { return x !== '' && l.indexOf(Number(x)) >= 0; });
  };

  // Ends the interview with an outcome (a rejection, a postponement).
  Motor.prototype.Terminar = function (sResultado) {
    if (this.actual) this.historia.push(this.actual.inicio);
    this.actual = null;
    this.fin = true;
    this.resultado = String(sResultado || '');
  };

  Motor.prototype.Anterior = function () {
    if (!this.historia.length) return this.actual;
    this.fin = false;
    this.actual = this.pantalla(this.historia.pop());
    return this.actual;
  };

  // Test replay: the record's "valores" preset, the start at "varinicio"
  // found by "tipo". False (and a warning) when the start names nothing.
  Motor.prototype.CargarPrueba = function (rec) {
    var self = this, sep = this.registro.sepdec;
    rec = rec || {};
    (Array.isArray(rec.valores) ? rec.valores : []).forEach(function (o) {
      if (!o || typeof o !== 'object') return;
      for (var sNom in o) {
        var tip = self.tipoDe(sNom, TV.ALF), v = leeRespuesta(o[sNom], tip, sep);
        if (v !== null) self.valores[sNom.toUpperCase()] = v;
      }
    });
    var k = 0;
    if (rec.varinicio) {
      var s = String(rec.varinicio).toUpperCase(), t = rec.tipo;
      k = -1;
      for (var j = 0; j < this.flujo.length && k < 0; ++j) {
        var e = this.flujo[j];
        var fTipo = !t || (t === 'T' ? e.tipo === 'T' : t === 'S' ? e.tipo === 'S' : t === 'X' ? e.tipo === 'X' : true);
        if (fTipo && (nombreDe(e).toUpperCase() === s || camposDe(e).some(function (c) { return String(c.nom).toUpperCase() === s; })))
          k = j;
      }
      if (k < 0) {
        this.avisar('La variable de inicio ' + rec.varinicio + ' no está en el flujo; se empieza por el principio');
        k = 0;
      }
    }
    this.inicio = k;
    return k;
  };

  // The record "simul.guardarSimul(" carries.
  Motor.prototype.RegistroPrueba = function (sId) {
    var valores = [], self = this, sep = this.registro.sepdec;
    this.listaRegistro().forEach(function (v) {
      var x = self.valores[v.nom.toUpperCase()];
      if (x === undefined) return;
      var o = {};
      o[v.nom] = textoRespuesta(x, sep);
      valores.push(o);
    });
    var e = this.flujo[this.inicio];
    var r = { id: String(sId), tipo: e && e.tipo === 'T' ? 'T' : e && e.tipo === 'M' ? 'M' : 'V', varinicio: nombreDe(e) };
    if (valores.length) r.valores = valores;
    return r;
  };

  // The record "simul.visualizarDatos(" carries: "valores" indexed like the registry.
  Motor.prototype.DatosRegistro = function () {
    var valores = [], self = this, sep = this.registro.sepdec;
    this.listaRegistro().forEach(function (v) {
      var x = self.valores[v.nom.toUpperCase()];
      var o = null;
      if (x !== undefined) { o = {}; o[v.nom] = textoRespuesta(x, sep); }
      if (v.n >= 0 && v.n < 100000) valores[v.n] = o;
    });
    for (var k = 0; k < valores.length; ++k) if (valores[k] === undefined) valores[k] = null;
    return { valores: valores };
  };

  Motor.prototype.listaRegistro = function () {
    var l = [];
    for (var n in this.registro.porNumero) l.push(this.registro.porNumero[n]);
    l.sort(function (a, b) { return a.n - b.n; });
    return l;
  };

  // The text of a {"id", "trad"} list in language nIdioma (else the first).
  function textoIdioma(l, nIdioma) {
    if (!Array.isArray(l) || !l.length) return '';
    for (var k = 0; k < l.length; ++k) if (l[k] && l[k].id === nIdioma) return String(l[k].trad || '');
    return String(l[0].trad || '');
  }

  return {
    Motor: Motor, TV: TV,
    leeRespuesta: leeRespuesta, textoRespuesta: textoRespuesta, compruebaRespuesta: compruebaRespuesta,
    enValores: enValores, camposDe: camposDe, nombreDe: nombreDe, textoIdioma: textoIdioma
  };
})();
if (typeof module !== 'undefined') module.exports = MB;
