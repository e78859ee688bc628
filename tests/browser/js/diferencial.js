// Runs every form of every program of the cases file on its records and
// compares with what the program's own interpreter gave: result bits (any
// NaN equals any NaN), the values handed back in order, and whether the run
// ended. Writes "FALLO ..." per mismatch, "HISTO op:count,..." and "FIN n".
var vista = new DataView(new ArrayBuffer(8));
function bits(d) {
  vista.setFloat64(0, d);
  var h = '';
  for (var k = 0; k < 8; ++k) h += ('0' + vista.getUint8(k).toString(16)).slice(-2);
  return h;
}
function deBits(h) {
  for (var k = 0; k < 8; ++k) vista.setUint8(k, parseInt(h.substr(2 * k, 2), 16));
  return vista.getFloat64(0);
}
// fUlp: the last bits may differ (the browser's pow, exp and log are not the
// C library's, and a list statistic carries the difference on).
function mismoReal(a, b, fUlp) {
  var x = deBits(a), y = deBits(b);
  if (a === b || (isNaN(x) && isNaN(y))) return true;
  return !!fUlp && isFinite(x) && isFinite(y) && Math.abs(x - y) <= 1e-14 * Math.max(Math.abs(x), Math.abs(y));
}

// The data callbacks over one record of the file; what is handed back, in order.
function fuenteDe(r, guardados) {
  function esp(v, c) { return Object.prototype.hasOwnProperty.call(r.esp, v) && r.esp[v] === c; }
  return {
    EsDatoMas: function (n, v) { return esp(v, '+'); },
    EsDatoAmpersand: function (n, v) { return esp(v, '&'); },
    EsDatoGuion: function (n, v) { return esp(v, '-'); },
    EsDatoVacio: function (n, v) { return esp(v, ''); },
    DameDatoNumero: function (n, v) { return v in r.num ? deBits(r.num[v]) : -1e300; },
    DameDatoTexto: function (n, v) { return r.txt[v] || ''; },
    DameDatoCodigos: function (n, v) { return r.cod[v] || []; },
    DameDatoAnterior: function (v) { return r.ant[v] || ''; },
    DameNumMenciones: function (v) { return r.men[v] || 0; },
    DameNumCaracteres: function (v) { return r.car[v] || 0; },
    DameDatoActivo: function () { return r.act; },
    GuardaDatoTexto: function (n, v, s) { guardados.push('T ' + v + ' ' + s); },
    GuardaDatoEntero: function (n, v, x) { guardados.push('E ' + v + ' ' + x); },
    GuardaDatoReal: function (n, v, d) { guardados.push('R ' + v + ' ' + bits(d)); },
    GuardaDatoActivo: function (n, f) { guardados.push('A ' + (f ? 1 : 0)); }
  };
}

function correrDiferencial(sArchivo) {
  fetch(sArchivo).then(function (r) { return r.json(); }).then(function (casos) {
    var nFallos = 0, nMostrados = 0;
    var histo = new Array(OPCODES.length).fill(0);
    Interp.histograma = histo;
    function fallo(s) {
      ++nFallos;
      if (nMostrados++ < 40) console.log('FALLO ' + s);
    }
    casos.juegos.forEach(function (juego) {
      var registro = new Interp.Registro(juego.registro);
      juego.programas.forEach(function (p) {
        p.formas.forEach(function (sForma, nForma) {
          var l = Interp.Leer(sForma, registro, p.destino);
          if (!l.codigo) { fallo('[' + juego.sep + '] ' + p.src + ' forma ' + nForma + ' no se lee: ' + l.error); return; }
          p.esperado.forEach(function (e) {
            var guardados = [];
            var x = l.codigo.Ejecutar(fuenteDe(casos.registros[e.reg], guardados));
            var sRes = bits(x.resultado);
            var bien = x.ok === e.ok && guardados.length === e.guar.length;
            var fAzar = p.aleatorio && deBits(e.res) >= 0;
            if (fAzar) {
              bien = bien && x.resultado >= 0 && x.resultado === Math.trunc(x.resultado)
                && (p.aleatorio < 0 || x.resultado <= p.aleatorio);
            } else {
              bien = bien && mismoReal(sRes, e.res, p.ulp);
              for (var k = 0; bien && k < guardados.length; ++k) {
                var a = guardados[k], b = e.guar[k];
                bien = a === b || (a.charAt(0) === 'R' && a.slice(0, -16) === b.slice(0, -16) && mismoReal(a.slice(-16), b.slice(-16), p.ulp));
              }
            }
            if (!bien)
              fallo('[' + juego.sep + '] ' + p.src + ' forma ' + nForma + ' registro ' + e.reg + ': C++ ' + e.ok + ' ' + e.res + ' '
                + JSON.stringify(e.guar) + ' | JS ' + x.ok + ' ' + sRes + ' ' + JSON.stringify(guardados) + ' ' + x.error);
          });
        });
      });
    });
    // Damaged texts: read and run without an exception (at worst no code).
    var semilla = 12345, nDanados = 0;
    function azar(n) { semilla = (semilla * 1103515245 + 12345) % 2147483648; return semilla % n; }
    var CARS = '{}[]":,()!0123456789-.eE+/=ANRrtcpi\\ ';
    Interp.histograma = null;
    casos.juegos[0].programas.slice(0, 1500).forEach(function (p) {
      p.formas.forEach(function (sForma) {
        var s = sForma;
        for (var k = 1 + azar(3); k > 0; --k) {
          var i = azar(s.length + 1);
          s = s.slice(0, i) + CARS.charAt(azar(CARS.length)) + s.slice(i + azar(2));
        }
        try {
          var l = Interp.Leer(s, new Interp.Registro(casos.juegos[0].registro));
          if (l.codigo) l.codigo.Ejecutar({});
          else if (!l.error) fallo('texto dañado sin motivo: ' + s);
          ++nDanados;
        } catch (e) {
          fallo('texto dañado: ' + s + ': ' + e);
        }
      });
    });
    if (nDanados < 1000) fallo('pocos textos dañados: ' + nDanados);
    var partes = [];
    histo.forEach(function (n, k) { if (n) partes.push(OPCODES[k][0] + ':' + n); });
    console.log('HISTO ' + partes.join(','));
    console.log('FIN ' + nFallos);
  }).catch(function (e) { console.log('FALLO carga: ' + e); console.log('FIN 1'); });
}
