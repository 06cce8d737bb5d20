// The page's module against the native programs, under node: the picture
// at a scale is the native vector device's pixel for pixel, and the SVG, the
// PDF and the worksheet are wavemix-render's bytes but for what cairo makes
// of the moment, of the surfaces made before, and of the machine's word size.
'use strict';
const assert = require('node:assert/strict');
const {execFileSync} = require('node:child_process');
const path = require('node:path');
const {describe, test, before} = require('node:test');
const {Rendered, PdfWithout, SvgWithout, pageFile} = require('./browser');

const root = path.resolve(__dirname, '../..');
const moduleFile = process.env.WAVEMIX_MODULE || path.join(path.dirname(pageFile), 'cmake/wavemix_module.js');
const scaledTool = process.env.WAVEMIX_SCALED_PICTURE ||
    path.join(root, 'build/tests/export/wavemix-scaled-picture');

// Settings as the module's entry points take them, and as the tool's options.
const kSettings = [
  {name: 'the start', core: [2, 2, 70, 0, 0], args: []},
  {name: 'the worst', core: [1, 16, 40, 719, 1],
   args: ['--type', '1', '--terms', '16', '--radius', '40', '--angle', '719', '--curve']},
  {name: 'type 4', core: [4, 16, 100, 137, 1],
   args: ['--type', '4', '--terms', '16', '--radius', '100', '--angle', '137', '--curve']},
];
const kScales = [0.37, 1.25, 1.6, 1.9, 2.5];

describe('the module\'s vector device, under node', () => {
  let core;
  before(async () => { core = await require(moduleFile)(); });

  const Bytes = (at, size) => Buffer.from(core.HEAPU8.subarray(at, at + size));

  test('the picture at a scale is the native vector device\'s, pixel for pixel', () => {
    const report = [];
    for (const {name, core: settings} of kSettings) {
      for (const scale of kScales) {
        const at = core._wavemix_paint_scaled(...settings, scale);
        assert.notEqual(at, 0, `${name} at ${scale}`);
        const [width, height] = [core._wavemix_scaled_width(), core._wavemix_scaled_height()];
        assert.deepEqual([width, height], [Math.ceil(1008 * scale), Math.ceil(564 * scale)]);
        const page = Bytes(at, width * height * 4);
        const native = execFileSync(scaledTool, [...settings, scale].map(String), {maxBuffer: 1 << 26});
        assert.equal(native.length, page.length, `${name} at ${scale}`);
        let differing = 0;
        for (let i = 0; i < page.length; i += 4) differing += page.compare(native, i, i + 4, i, i + 4) !== 0;
        report.push(`${name} at ${scale}: ${differing} of ${width * height} pixels differ`);
      }
    }
    console.log(report.join('\n'));
    assert.deepEqual(report.filter((line) => !/: 0 of/.test(line)), []);
  });

  test('refuses settings outside the ranges and scales outside 0.25 to 8', () => {
    const refused = [[2, 21, 70, 0, 0, 1.5], [11, 2, 70, 0, 0, 1.5], [2, 2, 70, 0, 2, 1.5],
                     [2, 2, 70, 0, 0, 0.2], [2, 2, 70, 0, 0, 8.5], [2, 2, 70, 0, 0, NaN]];
    for (const args of refused) {
      assert.equal(core._wavemix_paint_scaled(...args), 0, args.join(' '));
      assert.deepEqual([core._wavemix_scaled_width(), core._wavemix_scaled_height()], [0, 0]);
    }
    assert.notEqual(core._wavemix_paint_scaled(2, 2, 70, 0, 0, 8), 0);
    assert.deepEqual([core._wavemix_scaled_width(), core._wavemix_scaled_height()], [8064, 4512]);
    for (const args of [[2, 2, 70, 0, 0, 2], [2, 2, 70, 721, 0, 0], [2, 2, 39, 0, 0, 1]]) {
      assert.equal(core._wavemix_vector_picture(...args), 0, args.join(' '));
      assert.equal(core._wavemix_document_size(), 0);
    }
    const sheet = (type, angle) => core.ccall('wavemix_sheet', 'number',
        ['number', 'number', 'string', 'string', 'string', 'string', 'string', 'string'],
        [type, angle, '%1', '%1', '%1', '', '', ',']);
    assert.equal(sheet(11, 0), 0);
    assert.equal(sheet(2, 721), 0);
    assert.notEqual(sheet(2, 720), 0);
  });

  test('the SVG and the PDF are wavemix-render\'s', () => {
    for (const {name, core: settings, args} of kSettings) {
      for (const [format, extension] of [[0, 'svg'], [1, 'pdf']]) {
        const at = core._wavemix_vector_picture(...settings, format);
        assert.notEqual(at, 0, `${name} ${extension}`);
        const page = Bytes(at, core._wavemix_document_size());
        const native = Rendered(args, extension);
        const Without = extension === 'svg' ? SvgWithout : PdfWithout;
        assert.equal(Without(page), Without(native), `${name}: the ${extension}`);
      }
    }
  });

  test('the worksheet is wavemix-render\'s in German and in English', () => {
    const kTitles = {
      de: ['Funktionstyp %1:  %2', 'Teilsummen aus n = %1 bis %2 Gliedern, ganze Kurve, Winkel %3°',
           'n = %1 Glieder', 'Grau: die Grenzfunktion, die Summe aller Glieder, der sich die Teilsummen nähern',
           'Keine Grenzfunktion: die Glieder werden nicht kleiner, die Teilsummen konvergieren nicht', ','],
      en: ['Function type %1:  %2', 'Partial sums of n = %1 to %2 terms, whole curve, angle %3°', 'n = %1 terms',
           'Grey: the limit function, the sum of all the terms, which the partial sums approach',
           'No limit function: the terms do not get smaller, so the partial sums do not converge', '.'],
    };
    for (const [language, type, angle] of [['de', 4, 137], ['en', 0, 720], ['de', 9, 0]]) {
      const at = core.ccall('wavemix_sheet', 'number',
          ['number', 'number', 'string', 'string', 'string', 'string', 'string', 'string'],
          [type, angle, ...kTitles[language]]);
      assert.notEqual(at, 0);
      const page = Bytes(at, core._wavemix_document_size());
      const native = Rendered(['--sheet', '--type', String(type), '--angle', String(angle)], 'pdf', language);
      assert.equal(PdfWithout(page), PdfWithout(native), `${language} type ${type}`);
    }
  });
});
