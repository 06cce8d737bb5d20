// The page's canvas device, which draws the animation between whole scales,
// against cairo's picture at the same scale, in Chromium and Firefox: its ink
// where cairo's is, in like colours, and its text in the same boxes; and the
// picture at rest after the animation is cairo's, pixel for pixel.
'use strict';
const assert = require('node:assert/strict');
const {describe, test, before, after} = require('node:test');
const path = require('node:path');
const {kBrowsers, Launch, OpenPage, PageUrl, CanvasPixels, Compare, pageFile} = require('./browser');
const {CompareInk} = require('./ink');

// The worst picture; one whose pointers cross the graph's axis and labels;
// the start, where the axes' text is most of the ink.
const kSettings = [
  {name: 'the worst', s: {type: 1, terms: 16, radius: 40, angle: 719, curve: true}},
  {name: 'type 4', s: {type: 4, terms: 16, radius: 100, angle: 137, curve: true}},
  {name: 'the start', s: {type: 2, terms: 2, radius: 70, angle: 0, curve: false}},
];
const kScales = [0.37, 1.25, 1.6, 1.9];
// Measured in both browsers at these scales and settings: outside the texts
// 1 % to 9 % of the inked pixels differ by more than a shade, against 31 %
// and more with the picture one device pixel off; each text's ink is 0.69 to
// 1.79 times cairo's, the extremes at 0.37, where a label is 3 pixels high.
const kMostDiffering = 0.12;
// Chromium and Firefox leave no ink pixel without a like one within a device
// pixel; WebKit one in some 9,000 to 50,000 at most, at a stroke's end.
const kMostUnmatched = 2e-4;
const kTextRatios = [0.5, 2];

const moduleFile = process.env.WAVEMIX_MODULE || path.join(path.dirname(pageFile), 'cmake/wavemix_module.js');

// The operation words one by one: each kind's words after its own, and the
// points of a polygon and the glyphs of a text, which follow their count.
function* Operations(words) {
  const kFixed = {1: 5, 2: 6, 3: 10, 4: 3, 5: 9};
  for (let at = 2; at < words.length;) {
    const kind = words[at];
    assert.ok(kind in kFixed, `kind ${kind} at word ${at}`);
    const end = at + 1 + kFixed[kind] + (kind === 4 || kind === 5 ? 2 * words[at + kFixed[kind]] : 0);
    assert.ok(end <= words.length, `the operation at word ${at} runs past the end`);
    yield {kind, words: words.slice(at + 1, end)};
    at = end;
  }
}

// The text boxes of the operation words at `scale`, in device pixels within
// the picture: each a text's cell, its width and its ascent and descent.
function TextBoxes(words, scale, width, height) {
  return [...Operations(words)].filter(({kind}) => kind === 5).map(({words: [, left, top, textWidth, a, d]}) => ({
    left: Math.floor(left * scale), top: Math.floor(top * scale),
    right: Math.min(width, Math.ceil((left + textWidth) * scale)),
    bottom: Math.min(height, Math.ceil((top + a + d) * scale)),
  }));
}

describe('the module\'s operation words and fonts, under node', () => {
  let core;
  before(async () => { core = await require(moduleFile)(); });
  const Words = (...settings) => {
    const at = core._wavemix_operations(...settings);
    return at ? Array.from(new Int32Array(core.HEAPU8.buffer, at, core._wavemix_operations_size())) : null;
  };

  test('the words hold the picture\'s size, whole operations and the axes\' labels as code points', () => {
    const words = Words(1, 16, 40, 719, 1);
    assert.deepEqual(words.slice(0, 2), [1008, 564]);
    const kinds = new Set();
    const texts = [];
    const fonts = new Set();
    for (const {kind, words: w} of Operations(words)) {
      kinds.add(kind);
      if (kind !== 5) continue;
      fonts.add(w[7]);
      texts.push(String.fromCodePoint(...w.slice(9).filter((_, i) => i % 2 === 1)));
      // The pen moves from the cell's left by whole pixels.
      assert.equal(w[9], w[1], texts.at(-1));
    }
    assert.deepEqual([...kinds].sort(), [1, 2, 3, 4, 5]);
    for (const label of ['x', 'y', '1', '720°', '-3']) assert.ok(texts.includes(label), `${label} in ${texts}`);
    // The font is the file the baked glyphs were made from: TrueType bytes.
    for (const number of fonts) {
      const at = core._wavemix_font(number);
      assert.notEqual(at, 0);
      assert.ok(core._wavemix_font_size() > 10000);
      assert.deepEqual([...core.HEAPU8.subarray(at, at + 4)], [0, 1, 0, 0], `font ${number}`);
    }
  });

  test('refuses settings outside the ranges and font numbers it does not carry', () => {
    for (const settings of [[2, 21, 70, 0, 0], [11, 2, 70, 0, 0], [2, 2, 39, 0, 0], [2, 2, 70, 721, 0],
                            [2, 2, 70, 0, 2]]) {
      assert.equal(Words(...settings), null, settings.join(' '));
      assert.equal(core._wavemix_operations_size(), 0);
    }
    assert.notEqual(Words(2, 2, 70, 720, 1), null);
    for (const number of [-1, 1000]) {
      assert.equal(core._wavemix_font(number), 0, String(number));
      assert.equal(core._wavemix_font_size(), 0);
    }
  });
});

for (const kind of kBrowsers) {
describe(`the canvas device in ${kind}`, () => {
  let browser;
  before(async () => { browser = await Launch(kind, 'de-DE'); });
  after(async () => { await browser.close(); });

  test(`its picture has cairo's ink within a device pixel at scales ${kScales.join(', ')}`, async () => {
    const page = await OpenPage(browser);
    const report = [];
    for (const {name, s} of kSettings) {
      for (const scale of kScales) {
        const drawn = await page.evaluate(async (s, scale) => {
          const core = window.testCore = window.testCore || await WavemixModule();
          const device = CanvasDevice.Create(core);
          const words = device.Operations(s);
          await device.Load(words);
          const canvas = document.createElement('canvas');
          const context = canvas.getContext('2d', {alpha: false});
          if (!device.Draw(context, words, scale)) return null;
          const Base64 = (bytes) => {
            let text = '';
            for (let i = 0; i < bytes.length; i += 0x8000) {
              text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
            }
            return btoa(text);
          };
          const at = core._wavemix_paint_scaled(s.type, s.terms, s.radius, s.angle, s.curve ? 1 : 0, scale);
          const size = [core._wavemix_scaled_width(), core._wavemix_scaled_height()];
          return {
            words: Array.from(words), width: canvas.width, height: canvas.height, cairoSize: size,
            canvas: Base64(context.getImageData(0, 0, canvas.width, canvas.height).data),
            cairo: Base64(core.HEAPU8.subarray(at, at + size[0] * size[1] * 4)),
          };
        }, s, scale);
        const at = `${name} at ${scale}`;
        assert.ok(drawn, `${at}: the fonts had loaded and yet it drew nothing`);
        assert.deepEqual([drawn.width, drawn.height], drawn.cairoSize, at);
        const [canvas, cairo] = [Buffer.from(drawn.canvas, 'base64'), Buffer.from(drawn.cairo, 'base64')];
        const texts = TextBoxes(drawn.words, scale, drawn.width, drawn.height);
        assert.ok(texts.length > 0, at);
        const c = CompareInk(canvas, cairo, drawn.width, drawn.height, texts);
        const ratios = [Math.min(...c.textRatios), Math.max(...c.textRatios)];
        report.push(`${at}: ${c.one.unmatched} of ${c.one.inked} ink pixels unmatched, ${c.other.unmatched} ` +
                    `of cairo's ${c.other.inked}; ${(100 * c.differingShare).toFixed(1)} % differ; text ink ` +
                    `${ratios.map((r) => r.toFixed(2)).join(' to ')} × cairo's`);
        assert.ok(c.one.unmatched <= c.one.inked * kMostUnmatched &&
                  c.other.unmatched <= c.other.inked * kMostUnmatched,
                  `${at}: ${c.one.unmatched} and ${c.other.unmatched} unmatched, the first at ` +
                  `${JSON.stringify(c.one.first || c.other.first)}`);
        assert.ok(c.one.inked > 0 && c.other.inked > 0, at);
        assert.ok(c.differingShare < kMostDiffering, `${at}: ${c.differingShare}`);
        assert.ok(ratios[0] >= kTextRatios[0] && ratios[1] <= kTextRatios[1], `${at}: text ink ${ratios}`);
      }
    }
    console.log(`${kind}:\n${report.join('\n')}`);
    await page.close();
  });

  test('the animation between whole scales is the canvas device\'s, and the picture at rest cairo\'s exactly',
       async () => {
    const page = await browser.newPage();
    await page.setViewport({width: 1920, height: 1080});
    await page.goto(PageUrl('?type=4&terms=16&radius=100&angle=100&curve=1&zoom=1.25&simulate=1'));
    await page.waitForFunction(() => window.wavemixPage && window.wavemixPage.device === 'canvas',
                               {timeout: 10000});
    assert.equal(await page.evaluate(() => window.wavemixPage.layout.deviceScale), 1.25);
    // Escape stops it as Abbruch does; WebKit's driver will not click into a
    // zoomed stage.
    await page.keyboard.press('Escape');
    assert.equal(await page.evaluate(() => window.wavemixPage.device), 'cairo');
    const angle = Number(await page.$eval('#Rx2', (e) => e.value));
    assert.ok(angle > 100, `stopped at ${angle}`);
    const cairo = await page.evaluate(async (angle) => {
      const core = await WavemixModule();
      const at = core._wavemix_paint_scaled(4, 16, 100, angle, 1, 1.25);
      const bytes = core.HEAPU8.subarray(at, at + core._wavemix_scaled_width() * core._wavemix_scaled_height() * 4);
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000) {
        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      }
      return {width: core._wavemix_scaled_width(), rgba: btoa(text)};
    }, angle);
    const picture = {width: cairo.width, rgba: Buffer.from(cairo.rgba, 'base64')};
    assert.deepEqual(Compare(await CanvasPixels(page), picture),
                     {differing: 0, first: null, sizes: [picture.rgba.length, picture.rgba.length]});
    await page.close();
  });
});
}
