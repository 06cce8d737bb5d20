// The page in headless Chromium and Firefox and in WebKitGTK, opened from its
// file: the same picture and GIF as wavemix-render, the window's keys, tab
// order, stepping button, animation speed, languages and start settings in
// the address.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {describe, test, before, after} = require('node:test');
const {kBrowsers, Launch, OpenPage, PageUrl, ServePage, Rendered, RenderedPixels, CanvasPixels, Compare,
       PdfWithout, SvgWithout, pageFile} = require('./browser');
const {ReadPng} = require('./png');

async function AssertSamePicture(page, renderArgs) {
  const picture = RenderedPixels(renderArgs);
  const canvas = await CanvasPixels(page);
  assert.deepEqual(Compare(canvas, picture), {differing: 0, first: null,
                                              sizes: [picture.rgba.length, picture.rgba.length]});
}

const root = path.resolve(__dirname, '../..');
const kVersion = /project\(wavemix VERSION ([0-9.]+)/.exec(fs.readFileSync(path.join(root, 'CMakeLists.txt'), 'utf8'))[1];
const kLicence = fs.readFileSync(path.join(root, 'LICENSE'), 'utf8').trimEnd();

const Text = (page, id) => page.$eval(`#${id}`, (e) => e.textContent);
const Value = (page, id) => page.$eval(`#${id}`, (e) => Number(e.value));
const Paints = (page) => page.evaluate(() => window.wavemixPage.paints);

// The tone's samples at 48 kHz; the WAV fades out over its last 10 ms.
const kToneRate = 48000;
const kWavFade = kToneRate / 100;
const kNoDevice = 'Es gibt kein Audiogerät, auf dem der Ton spielen könnte.';
const Pressed = (page) => page.$eval('#tone', (e) => e.getAttribute('aria-pressed'));

// The page with what it hands Web Audio recorded before its own script runs:
// the samples of every block in the order they are scheduled, the number of
// blocks and the audio contexts it opens. `stub` names a browser without a
// working audio device, as in kNoDeviceStubs.
async function OpenTonePage(browser, query = '', stub = '') {
  const page = await browser.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(String(error)));
  await page.evaluateOnNewDocument((stub) => {
    window.toneLog = {samples: [], blocks: 0, contexts: []};
    const Start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
      for (const sample of this.buffer.getChannelData(0)) window.toneLog.samples.push(sample);
      ++window.toneLog.blocks;
      return Start.apply(this, args);
    };
    const Original = window.AudioContext;
    window.AudioContext = {
      '': class extends Original {
        constructor(...args) {
          super(...args);
          window.toneLog.contexts.push(this);
        }
      },
      'no Web Audio': undefined,
      'a context refused': class { constructor() { throw new DOMException('no device', 'NotSupportedError'); } },
      'its start refused': class extends Original {
        resume() { return Promise.reject(new DOMException('no device', 'NotAllowedError')); }
      },
      // Firefox without a device: the context neither runs nor says why.
      'never running': class extends Original {
        get state() { return 'suspended'; }
        resume() { return new Promise(() => {}); }
      },
    }[stub];
  }, stub);
  await page.goto(PageUrl(query));
  await page.waitForFunction(() => window.wavemixPage && window.wavemixPage.ready);
  return page;
}
const kNoDeviceStubs = ['no Web Audio', 'a context refused', 'its start refused', 'never running'];

// What the tone's tests record needs a script before the page's own and the
// page's errors, both WebDriver BiDi's, which WebKitWebDriver lacks.
const kNoBiDi = 'WebKitWebDriver has no BiDi, which runs a script before the page\'s own and reports its errors';

// Waits until the page has scheduled `count` samples of the tone.
const ToneSamples = (page, count) => page.waitForFunction(
    (count) => window.toneLog.samples.length >= count, {timeout: 20000}, count);

for (const kind of kBrowsers) {
describe(`the page in ${kind}`, () => {
  let browser;
  before(async () => { browser = await Launch(kind, 'de-DE'); });
  after(async () => { await browser.close(); });

  test('settings in the address give wavemix-render\'s picture, pixel for pixel', async () => {
    const cases = [
      ['', []],
      ['?type=4&terms=16&radius=100&angle=137&curve=1',
       ['--type', '4', '--terms', '16', '--radius', '100', '--angle', '137', '--curve']],
      ['?type=1&terms=16&radius=40&angle=719&curve=1',
       ['--type', '1', '--terms', '16', '--radius', '40', '--angle', '719', '--curve']],
      ['?type=3&terms=6&angle=300', ['--type', '3', '--terms', '6', '--angle', '300']],
      ['?type=9&terms=11&radius=55&angle=720', ['--type', '9', '--terms', '11', '--radius', '55', '--angle', '720']],
      ['?type=10&radius=40&angle=359&curve=0', ['--type', '10', '--radius', '40', '--angle', '359']],
      ['?type=0&terms=2&radius=100&angle=45&curve', ['--type', '0', '--radius', '100', '--angle', '45', '--curve']],
      ['?lang=de&type=7&zoom=2', ['--type', '7']],
    ];
    const page = await browser.newPage();
    for (const [query, args] of cases) {
      await page.goto(PageUrl(query));
      await page.waitForFunction(() => window.wavemixPage && window.wavemixPage.ready);
      await AssertSamePicture(page, args).catch((error) => {
        error.message = `${query || 'no settings'}: ${error.message}`;
        throw error;
      });
      assert.equal(await Text(page, 'notice'), '', query);
    }
    assert.equal(await page.evaluate(() => window.wavemixPage.zoom), '2');
    await page.close();
  });

  test('the start state: German texts, the start values, the button reads Simulation', async () => {
    const page = await OpenPage(browser);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
    assert.deepEqual(
        await page.evaluate(() => ['L6', 'L5', 'L7', 'CB1-text', 'RG2-text', 'D10']
            .map((id) => document.getElementById(id).textContent)),
        ['Winkel in °', 'Termzahl', 'Radius', 'Kurve anzeigen', 'Funktionstyp', 'Simulation']);
    assert.deepEqual([await Value(page, 'Rx2'), await Value(page, 'Rx3'), await Value(page, 'Rx4')],
                     [0, 2, 70]);
    assert.equal(await page.$eval('#RG2 input:checked', (e) => e.value), '2');
    assert.equal(await page.$eval('#CB1', (e) => e.checked), false);
    // Each field is named by its label, for screen readers.
    const names = await page.evaluate(() => ['Rx2', 'Rx3', 'Rx4']
        .map((id) => document.getElementById(id).labels[0].textContent));
    assert.deepEqual(names, ['Winkel in °', 'Termzahl', 'Radius']);
    await page.close();
  });

  test('a bad value in the address shows the start picture and one line', async () => {
    const cases = [
      ['?terms=99', 'terms erwartet eine ganze Zahl von 2 bis 16, nicht „99“'],
      ['?angle=12&angle=13', 'angle ist mehrfach angegeben'],
      ['?zoom=2.1', 'zoom erwartet auto oder eine Zahl von 1 bis 4 in Schritten von 0.25, nicht „2.1“'],
      ['?type=4&curve=ja', 'curve erwartet eine ganze Zahl von 0 bis 1, nicht „ja“'],
      ['?type=4%00junk', 'type erwartet eine ganze Zahl von 0 bis 10, nicht „4\\x00junk“'],
      ['?lang=fr', 'lang erwartet eines von de, en, nicht „fr“'],
      ['?lang=de&lang=de', 'lang ist mehrfach angegeben'],
      ['?--type=4', 'unbekannte Option --type'],
      ['?ty%0Ape=4', 'unbekannte Option ty\\npe'],
      ['?=4', 'unerwartetes Argument „=4“'],
    ];
    const page = await browser.newPage();
    for (const [query, notice] of cases) {
      await page.goto(PageUrl(query));
      await page.waitForFunction(() => window.wavemixPage && window.wavemixPage.ready);
      assert.equal(await Text(page, 'notice'), notice);
      await AssertSamePicture(page, []);
    }
    await page.close();
  });

  test('a refused address\'s notice goes with the first change; a long one keeps the page\'s width', async () => {
    const changes = [
      ['the curve', (page) => page.click('#CB1')],
      ['the series', (page) => page.click('#RG2 input[value="5"]')],
      ['a field', async (page) => { await page.focus('#Rx3'); await page.keyboard.press('ArrowUp'); }],
      ['Simulation', (page) => page.click('#D10')],
    ];
    for (const [what, Change] of changes) {
      const page = await OpenPage(browser, '?terms=99');
      // A step that changes nothing is no change.
      await page.focus('#Rx3');
      await page.keyboard.press('ArrowDown');
      assert.notEqual(await Text(page, 'notice'), '', what);
      await Change(page);
      assert.equal(await Text(page, 'notice'), '', what);
      await page.close();
    }
    const long = 'n'.repeat(100000);
    for (const [query, notice] of [
      [`?radius=${long}`, `radius erwartet eine ganze Zahl von 40 bis 100, nicht „${'n'.repeat(40)}…“`],
      [`?${long}=1`, `unbekannte Option ${'n'.repeat(40)}…`],
    ]) {
      const page = await OpenPage(browser, query);
      assert.equal(await Text(page, 'notice'), notice);
      const widths = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
      assert.ok(widths[0] <= widths[1], `page ${widths[0]} px wide in a window of ${widths[1]} px`);
      await page.close();
    }
  });

  test('the core\'s entry points refuse what is out of range instead of painting it', async () => {
    const page = await OpenPage(browser, '');
    const answers = await page.evaluate(async () => {
      const core = await WavemixModule();
      const paint = (...settings) => core._wavemix_paint(...settings) !== 0;
      const gif = (...settings) => core._wavemix_gif(...settings) !== 0;
      const toneStart = (...series) => core._wavemix_tone_start(...series) !== 0;
      const toneSeries = (...series) => core._wavemix_tone_set_series(...series) !== 0;
      const tone = (count) => core._wavemix_tone_generate(count) !== 0;
      const unstarted = [tone(1), toneSeries(2, 2)];
      return {
        valid: paint(2, 16, 70, 720, 1),
        toneValid: [toneStart(10, 16), toneSeries(0, 2), tone(1), tone(48000)],
        refused: [paint(2, 21, 70, 0, 0), paint(2, 1, 70, 0, 0), paint(2, 2, 0, 0, 0),
                  paint(11, 2, 70, 0, 0), paint(-1, 2, 70, 0, 0), paint(2, 2, 70, 721, 0),
                  paint(2, 2, 70, -1, 0), paint(2, 2, 70, 0, 2),
                  gif(2, 21, 70, 0), gif(2, 2, 0, 0),
                  core._wavemix_add_address_pair(0, 1, 0, 1) !== 0,
                  core._wavemix_add_address_pair(8, -1, 8, 0) !== 0,
                  ...unstarted, toneStart(11, 2), toneStart(-1, 2), toneStart(2, 1), toneStart(2, 17),
                  toneSeries(11, 2), toneSeries(2, 17), tone(0), tone(-1), tone(48001)],
      };
    });
    assert.equal(answers.valid, true);
    assert.deepEqual(answers.toneValid, Array(4).fill(true));
    assert.deepEqual(answers.refused, Array(23).fill(false));
    await page.close();
  });

  test('Ton abspielen plays the samples of wavemix-render\'s WAV for the same series and terms',
       {skip: kind === 'webkit' && kNoBiDi}, async () => {
    const seconds = 0.5;
    const count = seconds * kToneRate;
    const cases = [['', []], ['?type=4&terms=16', ['--type', '4', '--terms', '16']],
                   ['?type=10&terms=9', ['--type', '10', '--terms', '9']]];
    for (const [query, args] of cases) {
      const wav = Rendered([...args, '--seconds', String(seconds)], 'wav');
      assert.equal(wav.toString('latin1', 36, 40), 'data');
      const pcm = new Int16Array(wav.buffer.slice(wav.byteOffset + 44, wav.byteOffset + wav.length));
      assert.equal(pcm.length, count);
      const page = await OpenTonePage(browser, query);
      await page.click('#tone');
      assert.equal(await Pressed(page), 'true');
      await ToneSamples(page, count);
      await page.click('#tone');
      assert.equal(await Pressed(page), 'false');
      const samples = await page.evaluate((count) => window.toneLog.samples.slice(0, count), count);
      const first = samples.findIndex((sample, i) => i < count - kWavFade && sample !== pcm[i] / 32768);
      assert.equal(first, -1, `${query}: sample ${first} is ${samples[first] * 32768}, not ${pcm[first]}`);
      assert.equal(await Text(page, 'notice'), '');
      assert.deepEqual(page.errors, []);
      await page.close();
    }
  });

  test('the tone follows a change of series or terms, fading as the generator does, within a fifth of a second',
       {skip: kind === 'webkit' && kNoBiDi}, async () => {
    for (const [what, type, terms] of [['series', 5, 2], ['terms', 2, 3]]) {
      const page = await OpenTonePage(browser);
      await page.click('#tone');
      await ToneSamples(page, kToneRate / 5);
      // The blocks scheduled until the change, read in the same task.
      const before = await page.evaluate((what) => {
        const scheduled = window.toneLog.samples.length;
        if (what === 'series') document.querySelector('#RG2 input[value="5"]').click();
        else document.getElementById('Rx3').dispatchEvent(new KeyboardEvent('keydown', {key: 'ArrowUp'}));
        return scheduled;
      }, what);
      await ToneSamples(page, before + kToneRate / 2);
      await page.click('#tone');
      // The sample at which a generator told of the change gives every sample
      // the page scheduled: found downward from the first that left the
      // unchanged tone.
      const found = await page.evaluate(async (type, terms, fade) => {
        const played = window.toneLog.samples;
        const core = await WavemixModule();
        const Tone = (changeAt) => {
          core._wavemix_tone_start(2, 2);
          const samples = [];
          while (samples.length < played.length) {
            let count = Math.min(played.length - samples.length, 48000);
            if (samples.length < changeAt) count = Math.min(count, changeAt - samples.length);
            else if (samples.length === changeAt) core._wavemix_tone_set_series(type, terms);
            const at = core._wavemix_tone_generate(count);
            for (const sample of new Int16Array(core.HEAPU8.buffer, at, count)) samples.push(sample / 32768);
          }
          return samples;
        };
        const Same = (samples) => samples.every((sample, i) => sample === played[i]);
        const unchanged = Tone(Infinity);
        const left = played.findIndex((sample, i) => sample !== unchanged[i]);
        for (let at = left; at >= Math.max(0, left - fade); --at) {
          if (Same(Tone(at))) return {left, at};
        }
        return {left, at: null};
      }, type, terms, kWavFade);
      assert.ok(found.left >= before, `${what}: the tone left the old series at ${found.left}, before ${before}`);
      assert.notEqual(found.at, null, `${what}: no change point gives the page's samples`);
      assert.ok(found.at - before < kToneRate / 5, `${what}: changed ${found.at - before} samples later`);
      assert.deepEqual(page.errors, []);
      await page.close();
    }
  });

  test('the tone stops when toggled off, when the page is hidden and when it is closed',
       {skip: kind === 'webkit' && kNoBiDi}, async () => {
    const stops = [
      ['toggled off', () => document.getElementById('tone').click()],
      ['hidden', () => {
        Object.defineProperty(document, 'hidden', {value: true});
        Object.defineProperty(document, 'visibilityState', {value: 'hidden'});
        document.dispatchEvent(new Event('visibilitychange'));
      }],
      ['closed', () => window.dispatchEvent(new PageTransitionEvent('pagehide'))],
    ];
    for (const [how, Stop] of stops) {
      const page = await OpenTonePage(browser);
      await page.click('#tone');
      await ToneSamples(page, kToneRate / 10);
      const blocks = await page.evaluate(`(${Stop})(); window.toneLog.blocks`);
      assert.equal(await Pressed(page), 'false', how);
      await page.waitForFunction(() => window.toneLog.contexts[0].state === 'closed');
      await new Promise((resolve) => setTimeout(resolve, 300));
      assert.equal(await page.evaluate(() => window.toneLog.blocks), blocks, `${how}: nothing scheduled after`);
      assert.equal(await page.evaluate(() => window.toneLog.contexts.length), 1);
      assert.deepEqual(page.errors, []);
      await page.close();
    }
  });

  test('without an audio device Ton abspielen says so in one line and stays off',
       {skip: kind === 'webkit' && kNoBiDi}, async () => {
    for (const stub of kNoDeviceStubs) {
      const page = await OpenTonePage(browser, '', stub);
      for (let click = 0; click < 2; ++click) {
        await page.click('#tone');
        await page.waitForFunction(() => document.getElementById('notice').textContent !== '', {timeout: 5000});
        assert.equal(await Text(page, 'notice'), kNoDevice, stub);
        assert.equal(await Pressed(page), 'false', stub);
        await page.evaluate(() => { document.getElementById('notice').textContent = ''; });
      }
      assert.deepEqual(page.errors, [], stub);
      await page.close();
    }
  });

  test('the picture is named in words, anew after a change and when the animation stops', async () => {
    const page = await OpenPage(browser, '?type=4&terms=16&radius=100&angle=137');
    const Label = () => page.$eval('#plot', (e) => [e.getAttribute('role'), e.getAttribute('aria-label')]);
    const Caption = (type) => page.$eval(`#RG2 input[value="${type}"]`, (e) => e.parentElement.textContent);
    assert.deepEqual(await Label(), ['img', `Typ 4: ${await Caption(4)}; 16 Terme, Radius 100, Winkel 137°`]);
    await page.click('#RG2 input[value="9"]');
    assert.deepEqual(await Label(), ['img', `Typ 9: ${await Caption(9)}; 16 Terme, Radius 100, Winkel 137°`]);
    await page.click('#D10');
    await page.waitForFunction(() => Number(document.getElementById('Rx2').value) > 140);
    assert.match((await Label())[1], /Winkel 137°$/, 'not named on every step');
    await page.click('#D10');
    const angle = await Value(page, 'Rx2');
    assert.match((await Label())[1], new RegExp(`; 16 Terme, Radius 100, Winkel ${angle}°$`));
    await page.close();
  });

  test('the help opens with F1 and ?, shows the series, the settings, the version and licence, closes with Escape',
       async () => {
    const page = await OpenPage(browser);
    const Open = () => page.$eval('#help', (e) => e.open);
    await page.keyboard.press('F1');
    assert.equal(await Open(), true);
    // It is read from the top, its title focused, also a frame later.
    assert.deepEqual(await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve(
        [document.getElementById('help').scrollTop, document.activeElement.id])))), [0, 'help-title']);
    const series = await page.$$eval('#help-text table:first-of-type tr',
                                     (rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
    const captions = await page.$$eval('#RG2 label', (labels) => labels.map((label) => label.textContent));
    assert.equal(series.length, 11);
    assert.deepEqual(series, captions.map((caption, type) => [`Typ ${type}`, caption]));
    assert.deepEqual(series[0], ['Typ 0', 'y = sin x + sin 2x + sin 3x + ...']);
    const text = await page.$eval('#help', (e) => e.textContent);
    for (const part of ['terms=NTermzahl, 2 bis 16 (ohne Angabe 2)', 'lang=de|en', 'zoom=N', 'simulate=1',
                        '„Ton abspielen“ spielt die Teilsumme als Ton', 'eine Schwingung von 220 Hz',
                        `wavemix ${kVersion}`, kLicence]) {
      assert.ok(text.includes(part), part);
    }
    // The notices of the libraries inside, unpacked when opened.
    await page.click('#notices-heading');
    await page.waitForFunction(() => document.getElementById('notices-text').textContent !== '');
    const notices = await Text(page, 'notices-text');
    for (const library of ['cairo', 'pixman', 'freetype', 'zlib', 'libpng1.6', 'giflib']) {
      assert.match(notices, new RegExp(`^${library}, compiled unchanged from Debian 12's source package`, 'm'));
    }
    await page.keyboard.press('Escape');
    assert.equal(await Open(), false);
    // While the animation runs, Escape closes the help first, then stops it.
    await page.click('#D10');
    await page.click('#help-button');
    assert.equal(await Open(), true);
    await page.keyboard.press('Escape');
    assert.equal(await Open(), false);
    assert.equal(await Text(page, 'D10'), 'Abbruch');
    await page.keyboard.press('Escape');
    assert.equal(await Text(page, 'D10'), 'Simulation');
    await page.close();
  });

  test('Up and Down step the focused field within its range and repaint once per change', async () => {
    const page = await OpenPage(browser, '?terms=15');
    await page.focus('#Rx2');
    let paints = await Paints(page);
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowUp');
    assert.equal(await Value(page, 'Rx2'), 2);
    assert.equal(await Paints(page), paints + 2);
    await AssertSamePicture(page, ['--terms', '15', '--angle', '2']);
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    assert.equal(await Value(page, 'Rx2'), 0);
    await page.focus('#Rx3');
    paints = await Paints(page);
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowUp');
    assert.equal(await Value(page, 'Rx3'), 16);
    assert.equal(await Paints(page), paints + 1, 'a step at the maximum paints nothing');
    // Typing changes nothing.
    await page.keyboard.type('7');
    await page.keyboard.press('Backspace');
    assert.equal(await Value(page, 'Rx3'), 16);
    await AssertSamePicture(page, ['--terms', '16']);
    await page.close();
  });

  test('Tab goes through the controls in the window\'s order', async () => {
    const page = await OpenPage(browser);
    await page.focus('#Rx2');
    const order = [await page.evaluate(() => document.activeElement.id)];
    for (let i = 0; i < 5; ++i) {
      await page.keyboard.press('Tab');
      order.push(await page.evaluate(() => document.activeElement.id || document.activeElement.value));
    }
    assert.deepEqual(order, ['Rx2', 'CB1', '2', 'Rx3', 'Rx4', 'D10']);
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Rx4');
    await page.close();
  });

  test('the stepping button steps at once, after 400 ms and then every 100 ms', async () => {
    const page = await OpenPage(browser);
    const box = await page.$eval('#Rx3 + .step', (e) => {
      const r = e.getBoundingClientRect();
      return {x: r.left, y: r.top, side: r.width};
    });
    // When each step came, by the page's clock from the press on.
    await page.evaluate(() => {
      window.steps = [];
      const field = document.getElementById('Rx3');
      document.addEventListener('pointerdown', () => { window.pressed = performance.now(); }, {capture: true});
      document.addEventListener('pointerup', () => { window.released = performance.now() - window.pressed; },
                                {capture: true});
      new MutationObserver(() => window.steps.push(performance.now() - window.pressed))
          .observe(field, {attributeFilter: ['aria-valuenow']});
    });
    // Upper-left half: up, held for about 1250 ms.
    await page.mouse.move(box.x + 3, box.y + 3);
    await page.mouse.down();
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Rx3');
    await new Promise((resolve) => setTimeout(resolve, 1250));
    await page.mouse.up();
    const {steps, released} = await page.evaluate(() => ({steps: window.steps, released: window.released}));
    const Due = (i) => (i === 0 ? 0 : 400 + 100 * (i - 1));
    const trace = `steps at ${steps.join(' ')} ms, released at ${released} ms`;
    // At once, then at 400, 500, 600 ms…: never early, and none after the
    // release.
    steps.forEach((at, i) => assert.ok(at >= Due(i) - 1 && at <= released + 1, `step ${i}: ${trace}`));
    // Late by less than one repeat: every step due a repeat before the
    // release came, so a slower repeat or one that drifts shows.
    let dueBefore = 0;
    while (Due(dueBefore) <= released - 100) ++dueBefore;
    assert.ok(steps.length >= dueBefore, `${dueBefore} steps due: ${trace}`);
    const held = await Value(page, 'Rx3');
    assert.equal(held, 2 + steps.length);
    await new Promise((resolve) => setTimeout(resolve, 300));
    assert.equal(await Value(page, 'Rx3'), held, 'released, it steps no more');
    // Lower-right half: down.
    await page.mouse.move(box.x + box.side - 3, box.y + box.side - 3);
    await page.mouse.down();
    await page.mouse.up();
    assert.equal(await Value(page, 'Rx3'), held - 1);
    await AssertSamePicture(page, ['--terms', String(held - 1)]);
    await page.close();
  });

  test('Simulation turns at 200° per second, once per frame, and Abbruch stops it', async () => {
    const page = await OpenPage(browser, '?type=1&terms=16&radius=40&curve=1');
    // Frames counted by the page's own clock, to see that none is painted twice.
    await page.evaluate(() => {
      window.frameCount = 0;
      const Count = () => { ++window.frameCount; requestAnimationFrame(Count); };
      requestAnimationFrame(Count);
    });
    await page.click('#D10');
    assert.equal(await Text(page, 'D10'), 'Abbruch');
    // In a frame after the page's own: the angle painted for that frame's time.
    const Sample = () => page.evaluate(() => new Promise((resolve) => requestAnimationFrame((at) => resolve({
      at, angle: Number(document.getElementById('Rx2').value),
      paints: window.wavemixPage.paints, frames: window.frameCount}))));
    const first = await Sample();
    await new Promise((resolve) => setTimeout(resolve, 3000));
    const last = await Sample();
    await page.click('#D10');
    assert.equal(await Text(page, 'D10'), 'Simulation');
    // 721 angles to a turn and a half: a sample that came late may have wrapped.
    const turned = (last.angle - first.angle + 721) % 721;
    const speed = turned / (last.at - first.at) * 1000;
    const fps = (last.paints - first.paints) / (last.at - first.at) * 1000;
    console.log(`${kind}: ${speed.toFixed(1)} °/s, ${fps.toFixed(1)} pictures per second, ` +
                `${last.frames - first.frames} frames`);
    assert.ok(Math.abs(speed - 200) <= 4, `${speed} °/s`);
    assert.ok(last.paints - first.paints <= last.frames - first.frames + 1, 'a paint per frame at most');
    const stopped = await Value(page, 'Rx2');
    await new Promise((resolve) => setTimeout(resolve, 100));
    assert.equal(await Value(page, 'Rx2'), stopped);
    await page.close();
  });

  test('the animation wraps from 720 to 0 and starts from the address',
       {skip: kind === 'webkit' && 'WebKitWebDriver has no BiDi, which runs a script before the page\'s own'},
       async () => {
    const page = await browser.newPage();
    // Every frame's angle, from the page's first frame on.
    await page.evaluateOnNewDocument(() => {
      window.angles = [];
      const Record = () => {
        const field = document.getElementById('Rx2');
        if (field && field.value !== '') window.angles.push(Number(field.value));
        requestAnimationFrame(Record);
      };
      requestAnimationFrame(Record);
    });
    await page.goto(PageUrl('?angle=690&simulate=1'));
    await page.waitForFunction(() => window.angles.some((angle) => angle < 100), {timeout: 5000});
    assert.equal(await Text(page, 'D10'), 'Abbruch');
    const angles = await page.evaluate(() => window.angles);
    const wrap = angles.findIndex((angle, i) => i > 0 && angle < angles[i - 1]);
    assert.ok(wrap > 0 && angles[wrap - 1] >= 690 && angles[wrap] < 100, angles.join(' '));
    assert.ok(Math.max(...angles) <= 720);
    await page.close();
  });

  test('GIF speichern makes wavemix-render\'s GIF from the page\'s file', async () => {
    // The worker that makes it comes from the page itself, which a browser
    // may treat apart for a page from a file; the link it follows is caught
    // here, since only Chromium's downloads can be driven.
    const page = await OpenPage(browser, '?type=2&terms=3&curve=1');
    await page.evaluate(() => {
      HTMLAnchorElement.prototype.click = async function () {
        const bytes = new Uint8Array(await (await fetch(this.href)).arrayBuffer());
        let text = '';
        for (let i = 0; i < bytes.length; i += 0x8000) {
          text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        }
        window.saved = {name: this.download, base64: btoa(text)};
      };
    });
    await page.click('#gif');
    await page.waitForFunction(() => window.saved, {timeout: 60000});
    const saved = await page.evaluate(() => window.saved);
    assert.equal(saved.name, 'wavemix-typ2-n3.gif');
    assert.ok(Buffer.from(saved.base64, 'base64')
        .equals(Rendered(['--type', '2', '--terms', '3', '--curve'], 'gif')));
    await page.close();
  });

  test('the page works from a web server too', async () => {
    const server = await ServePage();
    try {
      const page = await browser.newPage();
      await page.goto(`${server.origin}/wavemix.html?type=5&terms=7`);
      await page.waitForFunction(() => window.wavemixPage && window.wavemixPage.ready);
      await AssertSamePicture(page, ['--type', '5', '--terms', '7']);
      await page.close();
    } finally {
      server.close();
    }
  });
});

describe(`the page in ${kind} in English`, () => {
  let browser;
  before(async () => { browser = await Launch(kind, 'en-US'); });
  after(async () => { await browser.close(); });

  test('English under an English browser, German when the address asks for it', async () => {
    const Texts = (page) => page.evaluate(() => ['L6', 'L5', 'L7', 'CB1-text', 'RG2-text', 'D10',
                                                 'save', 'gif', 'copy', 'link']
        .map((id) => document.getElementById(id).textContent));
    let page = await OpenPage(browser);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    assert.deepEqual(await Texts(page), ['Angle in °', 'Terms', 'Radius', 'Show curve',
                                         'Function type', 'Simulation', 'Save picture', 'Save GIF',
                                         'Copy picture', 'Copy link']);
    assert.equal(await Text(page, 'tone'), 'Play sound');
    assert.equal(await page.title(), 'Addition of sine functions');
    await page.keyboard.press('F1');
    assert.deepEqual(await page.evaluate(() => ['help-title', 'licence-heading']
        .map((id) => document.getElementById(id).textContent)), ['Help – Addition of sine functions', 'Licence']);
    assert.match(await page.$eval('#help-text', (e) => e.textContent), /Type 10y = /);
    await page.keyboard.press('Escape');
    await page.click('#D10');
    assert.equal(await Text(page, 'D10'), 'Stop');
    await page.close();
    page = await OpenPage(browser, '?lang=de&radius=7');
    assert.equal((await Texts(page))[0], 'Winkel in °');
    assert.equal(await Text(page, 'notice'), 'radius erwartet eine ganze Zahl von 40 bis 100, nicht „7“');
    await page.close();
    page = await OpenPage(browser, '?radius=7');
    assert.equal(await Text(page, 'notice'), 'radius expects a whole number from 40 to 100, not “7”');
    await page.close();
  });
});
}

test('the page\'s file carries the version and the licence at its top', () => {
  const file = fs.readFileSync(pageFile, 'utf8');
  const top = file.slice(0, file.indexOf('<html'));
  assert.ok(top.includes(`wavemix ${kVersion}`));
  assert.ok(top.includes(kLicence));
});

// What a click on `button` downloads into a fresh folder, and its name;
// through Chromium's own protocol.
async function Downloaded(browser, page, button) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'wavemix-download-'));
  const session = await browser.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior',
                     {behavior: 'allow', downloadPath: folder, eventsEnabled: true});
  const finished = new Promise((resolve) => session.on('Browser.downloadProgress', (event) => {
    if (event.state !== 'inProgress') resolve(event.state);
  }));
  await page.click(`#${button}`);
  assert.equal(await finished, 'completed');
  await session.detach();
  const [name] = fs.readdirSync(folder);
  return {name, bytes: fs.readFileSync(path.join(folder, name))};
}

// Downloads and the clipboard are driven through Chromium's own protocol.
describe('out of the page, in chromium', () => {
  let browser;
  before(async () => { browser = await Launch('chromium', 'de-DE'); });
  after(async () => { await browser.close(); });

  test('Bild speichern downloads the picture, pixel for pixel', async () => {
    const page = await OpenPage(browser, '?type=6&terms=12&radius=85&angle=500&curve=1');
    const download = await Downloaded(browser, page, 'save');
    assert.equal(download.name, 'wavemix-typ6-n12.png');
    const saved = ReadPng(download.bytes);
    const picture = RenderedPixels(['--type', '6', '--terms', '12', '--radius', '85', '--angle', '500',
                                    '--curve']);
    assert.deepEqual([saved.width, saved.height], [picture.width, picture.height]);
    assert.ok(saved.rgba.equals(picture.rgba));
    await page.close();
  });

  test('GIF speichern downloads wavemix-render\'s GIF of one turn, byte for byte', async () => {
    // A few terms with the curve (90 frames), a growing curve (180 frames)
    // and the fullest chain with the curve, while the animation runs.
    const cases = [
      {query: '?type=2&terms=2&curve=1', args: ['--type', '2', '--terms', '2', '--curve']},
      {query: '?type=9&terms=5&radius=55&angle=300', args: ['--type', '9', '--terms', '5', '--radius', '55']},
      {query: '?type=4&terms=16&radius=100&angle=137&curve=1&simulate=1',
       args: ['--type', '4', '--terms', '16', '--radius', '100', '--curve']},
    ];
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'wavemix-download-'));
    const session = await browser.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior',
                       {behavior: 'allow', downloadPath: folder, eventsEnabled: true});
    let downloads = 0;
    session.on('Browser.downloadWillBegin', () => { ++downloads; });
    for (const {query, args} of cases) {
      const page = await OpenPage(browser, query);
      assert.equal(await Text(page, 'gif'), 'GIF speichern');
      // Workers counted as the page starts them.
      await page.evaluate(() => {
        window.workers = 0;
        const Original = window.Worker;
        window.Worker = class extends Original {
          constructor(...args) { super(...args); ++window.workers; }
        };
      });
      const finished = new Promise((resolve) => session.on('Browser.downloadProgress', function Done(event) {
        if (event.state === 'inProgress') return;
        session.off('Browser.downloadProgress', Done);
        resolve(event.state);
      }));
      const before = {downloads, paints: await Paints(page)};
      await page.click('#gif');
      assert.match(await Text(page, 'notice'), /^GIF wird erstellt … \d+ %$/);
      await page.click('#gif');
      assert.equal(await finished, 'completed', query);
      const paints = await Paints(page) - before.paints;
      assert.equal(await page.evaluate(() => window.workers), 1, 'a second click starts no second GIF');
      assert.equal(downloads, before.downloads + 1);
      assert.equal(await Text(page, 'notice'), '');
      if (query.includes('simulate')) assert.ok(paints > 10, `the animation went on: ${paints} paints`);
      const saved = fs.readFileSync(path.join(folder, `wavemix-typ${args[1]}-n${args[3]}.gif`));
      assert.ok(saved.equals(Rendered(args, 'gif')), query);
      await page.close();
    }
  });

  test('Link kopieren puts the address of the current settings on the clipboard', async () => {
    const page = await OpenPage(browser, '?type=3');
    // The clipboard serves only the page that has the focus.
    await page.bringToFront();
    await page.focus('#Rx4');
    await page.keyboard.press('ArrowDown');
    await page.click('#CB1');
    await page.click('#link');
    await page.waitForFunction(() => document.getElementById('notice').textContent !== '');
    assert.equal(await Text(page, 'notice'), 'Der Link ist in der Zwischenablage.');
    await browser.defaultBrowserContext().overridePermissions(
        await page.evaluate(() => location.origin), ['clipboard-read']);
    const link = await page.evaluate(() => navigator.clipboard.readText());
    await browser.defaultBrowserContext().clearPermissionOverrides();
    assert.equal(link, PageUrl('?type=3&terms=2&radius=69&angle=0&curve=1'));
    await page.close();
  });

  test('Bild kopieren puts the picture on the clipboard, pixel for pixel', async () => {
    const page = await OpenPage(browser, '?type=8&terms=5');
    await page.bringToFront();
    await page.click('#copy');
    await page.waitForFunction(() => document.getElementById('notice').textContent !== '');
    assert.equal(await Text(page, 'notice'), 'Das Bild ist in der Zwischenablage.');
    await browser.defaultBrowserContext().overridePermissions(
        await page.evaluate(() => location.origin), ['clipboard-read']);
    const base64 = await page.evaluate(async () => {
      const [item] = await navigator.clipboard.read();
      const bytes = new Uint8Array(await (await item.getType('image/png')).arrayBuffer());
      let text = '';
      for (const byte of bytes) text += String.fromCharCode(byte);
      return btoa(text);
    });
    await browser.defaultBrowserContext().clearPermissionOverrides();
    const copied = ReadPng(Buffer.from(base64, 'base64'));
    assert.ok(copied.rgba.equals(RenderedPixels(['--type', '8', '--terms', '5']).rgba));
    await page.close();
  });

  test('Bild kopieren says so where the browser refuses the clipboard', async () => {
    const server = await ServePage();
    try {
      await browser.defaultBrowserContext().overridePermissions(server.origin, []);
      const page = await browser.newPage();
      await page.bringToFront();
      await page.goto(`${server.origin}/wavemix.html`);
      await page.waitForFunction(() => window.wavemixPage && window.wavemixPage.ready);
      await page.click('#copy');
      await page.waitForFunction(() => document.getElementById('notice').textContent !== '');
      assert.equal(await Text(page, 'notice'), 'Dieser Browser lässt die Seite kein Bild in die ' +
                   'Zwischenablage legen; „Bild speichern“ geht immer.');
      await page.close();
    } finally {
      await browser.defaultBrowserContext().clearPermissionOverrides();
      server.close();
    }
  });
});

// The vector files are made by the page's own module, as the tool makes them.
describe('the vector files out of the page, in chromium', () => {
  let browser;
  before(async () => { browser = await Launch('chromium', 'de-DE'); });
  after(async () => { await browser.close(); });

  test('the SVG and the worksheet are wavemix-render\'s, in the page\'s language', async () => {
    const cases = [
      {query: '?type=4&terms=16&radius=100&angle=137&curve=1', language: 'de',
       args: ['--type', '4', '--terms', '16', '--radius', '100', '--angle', '137', '--curve'],
       buttons: ['Bild als Vektorgrafik speichern', 'Arbeitsblatt speichern'],
       svg: 'wavemix-typ4-n16.svg', sheet: 'wavemix-arbeitsblatt-typ4.pdf'},
      {query: '?lang=en&type=9&terms=5&angle=300', language: 'en',
       args: ['--type', '9', '--terms', '5', '--angle', '300'],
       buttons: ['Save picture as vector graphics', 'Save worksheet'],
       svg: 'wavemix-typ9-n5.svg', sheet: 'wavemix-arbeitsblatt-typ9.pdf'},
    ];
    for (const {query, language, args, buttons, svg, sheet} of cases) {
      const page = await OpenPage(browser, query);
      assert.deepEqual([await Text(page, 'vector'), await Text(page, 'sheet')], buttons);
      const picture = await Downloaded(browser, page, 'vector');
      assert.equal(picture.name, svg);
      assert.equal(SvgWithout(picture.bytes), SvgWithout(Rendered(args, 'svg')), query);
      const worksheet = await Downloaded(browser, page, 'sheet');
      assert.equal(worksheet.name, sheet);
      const sheetArgs = ['--sheet', '--type', args[1], '--angle', args[args.indexOf('--angle') + 1]];
      assert.equal(PdfWithout(worksheet.bytes), PdfWithout(Rendered(sheetArgs, 'pdf', language)), query);
      assert.equal(await Text(page, 'notice'), '');
      await page.close();
    }
  });
});
