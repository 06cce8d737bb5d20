// The page on the screens of a school, from a phone to a projector: every
// control within the width, none over the picture, the picture as large as
// the space allows and painted at the device's own pixels; and fingers on
// the stepping buttons and the series.
'use strict';
const assert = require('node:assert/strict');
const {describe, test, before, after} = require('node:test');
const {kBrowsers, Launch, PageUrl} = require('./browser');

// Phone, tablet upright, a laptop's page below the browser's bars, projector.
const kScreens = [
  {name: 'phone', width: 390, height: 844, touch: true},
  {name: 'tablet', width: 820, height: 1180, touch: true},
  {name: 'laptop', width: 1366, height: 657, touch: false},
  {name: 'projector', width: 1920, height: 1080, touch: false},
];
const kRatios = [1, 1.5, 2];
const kFinger = 44;

// WebDriver sizes WebKit's window but emulates neither a device pixel ratio
// other than 1 nor touch: WebKit sees each screen at ratio 1 with a mouse, and
// the other ratios are skipped there.
const RatiosIn = (kind) => (kind === 'webkit' ? [1] : kRatios);
const TouchIn = (kind, screen) => screen.touch && kind !== 'webkit';
// MiniBrowser's toolbar keeps its viewport 447 CSS pixels wide or wider.
const SkipIn = (kind, screen) => kind === 'webkit' && screen.width < 447 &&
    'MiniBrowser\'s window is no narrower than 447 CSS pixels';

async function OpenAt(browser, screen, ratio, query = '', touch = screen.touch) {
  const page = await browser.newPage();
  await page.setViewport({width: screen.width, height: screen.height, deviceScaleFactor: ratio,
                          hasTouch: touch, isMobile: touch});
  await page.goto(PageUrl(query));
  await page.waitForFunction(() => window.wavemixPage && window.wavemixPage.ready);
  return page;
}

// The boxes of the picture and of every control a user acts on, in CSS
// pixels of the viewport, and what the page's layout chose. WebKit gives the
// boxes inside the stage's CSS zoom in the stage's own pixels, as the
// screenshots show, and they are scaled to the viewport's here.
function Measure(page, kind) {
  return page.evaluate((kind) => {
    const zoom = kind === 'webkit' ? window.wavemixPage.layout.stageZoom : 1;
    const Box = (element) => {
      const r = element.getBoundingClientRect();
      return {left: r.left * zoom, top: r.top * zoom, right: r.right * zoom, bottom: r.bottom * zoom};
    };
    const controls = [...document.querySelectorAll('.numeric, .step, #CB1-box, #RG2 label, #D10, #out button')]
        .filter((element) => !element.hidden)
        .map((element) => ({id: element.id || element.className || element.textContent, ...Box(element)}));
    const plot = document.getElementById('plot');
    return {
      viewport: {width: document.documentElement.clientWidth, height: window.innerHeight},
      picture: Box(plot),
      canvas: {width: plot.width, height: plot.height},
      controls,
      layout: window.wavemixPage.layout,
      ratio: window.devicePixelRatio,
      coarse: matchMedia('(pointer: coarse)').matches,
    };
  }, kind);
}

const Overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

for (const kind of kBrowsers) {
describe(`the page's layout in ${kind}`, () => {
  let browser;
  before(async () => { browser = await Launch(kind, 'de-DE'); });
  after(async () => { await browser.close(); });

  const ratios = RatiosIn(kind);
  const skipped = kRatios.filter((ratio) => !ratios.includes(ratio));
  for (const screen of kScreens) {
    const touch = TouchIn(kind, screen);
    const without = screen.touch && !touch ? ' without touch' : '';
    test(`${screen.name} ${screen.width} × ${screen.height} at device pixel ratios ${ratios.join(', ')}${without}`,
         {skip: SkipIn(kind, screen)}, async () => {
      for (const ratio of ratios) {
        const page = await OpenAt(browser, screen, ratio, '', touch);
        const m = await Measure(page, kind);
        const at = `${screen.name} at ${ratio}`;
        // Firefox's driver cannot make the pointer a finger; Chromium's can,
        // so that the fingers' sizes are checked there.
        if (kind === 'chromium') assert.equal(m.coarse, screen.touch, at);
        const fingers = screen.touch && m.coarse;
        for (const c of m.controls) {
          assert.ok(c.left >= 0 && c.right <= m.viewport.width + 0.5, `${at}: ${c.id} outside the width`);
          assert.ok(!Overlap(c, m.picture), `${at}: ${c.id} over the picture`);
          if (fingers) assert.ok(c.bottom - c.top >= kFinger - 0.5, `${at}: ${c.id} too low for a finger`);
          // Below the browser's bars a laptop shows everything at once.
          if (screen.name === 'laptop') assert.ok(c.bottom <= m.viewport.height, `${at}: ${c.id} below the fold`);
        }
        // One canvas pixel on each device pixel, or the picture's own pixels
        // as N × N blocks.
        const cssWidth = m.picture.right - m.picture.left;
        const blocks = m.canvas.width === 1008 ? Math.round(cssWidth * m.ratio / 1008) : 1;
        assert.ok(Math.abs(cssWidth * m.ratio - m.canvas.width * blocks) < 1,
                  `${at}: ${m.canvas.width} canvas pixels shown on ${cssWidth * m.ratio} device pixels`);
        assert.ok(Math.abs(m.layout.deviceScale * 1008 - m.canvas.width * blocks) < 1, at);
        // The picture takes the width where the controls go below it, and on
        // a projector more than 1.8 times its own area.
        const share = cssWidth / m.viewport.width;
        if (screen.touch) assert.ok(share > 0.94, `${at}: the picture takes ${share} of the width`);
        if (screen.name === 'projector') {
          assert.ok((cssWidth / 1008) ** 2 >= 1.8, `${at}: the picture is ${cssWidth} wide`);
        }
        await page.close();
      }
    });
    if (skipped.length) {
      test(`${screen.name} ${screen.width} × ${screen.height} at device pixel ratios ${skipped.join(', ')}`,
           {skip: `WebDriver sets no device pixel ratio in ${kind}`}, () => {});
    }
  }

  // The page finds the half that a press is on from the pointer's point and
  // the button's box, which WebKit gives in the stage's own pixels (above)
  // while it gives the pointer in the viewport's.
  test('a click on either half of a stepping button steps where the window is zoomed', async () => {
    for (const screen of [kScreens[2], kScreens[3]]) {
      const page = await OpenAt(browser, screen, 1, '', false);
      const {step, stageZoom} = await page.evaluate(() => {
        const r = document.querySelector('#Rx3 + .step').getBoundingClientRect();
        return {step: {x: r.left, y: r.top, side: r.width}, stageZoom: window.wavemixPage.layout.stageZoom};
      });
      assert.notEqual(stageZoom, 1, screen.name);
      const zoom = kind === 'webkit' ? stageZoom : 1;
      for (const [fx, fy, expected] of [[0.25, 0.25, 3], [0.75, 0.75, 2]]) {
        await page.mouse.move((step.x + step.side * fx) * zoom, (step.y + step.side * fy) * zoom);
        await page.mouse.down();
        await page.mouse.up();
        assert.equal(await page.$eval('#Rx3', (e) => Number(e.value)), expected, `${screen.name} at ${fx}`);
      }
      await page.close();
    }
  });

  test('zoom in the address pins the scale as the window\'s --zoom does', async () => {
    // In WebKit without the case at ratio 2, as above.
    const cases = [['1', 1, 1], ['2', 1, 2], ['1.5', 2, 3], ['1.25', 1, 1.25]];
    for (const [zoom, ratio, deviceScale] of cases.filter(([, ratio]) => ratios.includes(ratio))) {
      const page = await OpenAt(browser, kScreens[3], ratio, `?zoom=${zoom}`);
      const m = await Measure(page, kind);
      assert.equal(m.layout.mode, 'window', zoom);
      assert.equal(m.layout.deviceScale, deviceScale, zoom);
      await page.close();
    }
  });
});
}

// Touch is emulated through Chromium's own protocol.
describe('fingers on the page, in chromium', () => {
  let browser;
  let page;
  before(async () => {
    browser = await Launch('chromium', 'de-DE');
    page = await OpenAt(browser, kScreens[0], 2);
  });
  after(async () => { await browser.close(); });

  const Value = (id) => page.$eval(`#${id}`, (e) => Number(e.value));
  const StepBox = (id) => page.$eval(`#${id} + .step`, (e) => {
    const r = e.getBoundingClientRect();
    return {x: r.left, y: r.top, side: r.width};
  });
  const Sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

  test('a tap anywhere on a half steps once', async () => {
    const box = await StepBox('Rx2');
    // Points all over each half, off its diagonal by a pixel or more.
    const points = [];
    for (let x = 1; x < box.side - 1; x += 6) {
      for (let y = 1; y < box.side - 1; y += 6) {
        if (Math.abs(x + y - box.side) >= 1.5) points.push([x, y]);
      }
    }
    for (const [x, y] of points) {
      const before = await Value('Rx2');
      await page.touchscreen.tap(box.x + x, box.y + y);
      const expected = x + y < box.side ? Math.min(before + 1, 720) : Math.max(before - 1, 0);
      assert.equal(await Value('Rx2'), expected, `tap at ${x}, ${y} of ${box.side}`);
    }
  });

  test('touch and hold repeats at the window\'s rhythm and stops on lift or when the page loses it', async () => {
    const box = await StepBox('Rx4');
    const start = await Value('Rx4');
    await page.touchscreen.touchStart(box.x + 4, box.y + 4);
    await Sleep(1000);
    await page.touchscreen.touchEnd();
    // At once, at 400 ms and every 100 ms after: 7 steps by 1000 ms, give or
    // take a late timer.
    const held = await Value('Rx4') - start;
    assert.ok(held >= 6 && held <= 8, `${held} steps in a hold of 1000 ms`);
    await Sleep(300);
    assert.equal(await Value('Rx4'), start + held, 'lifted, it steps no more');

    await page.touchscreen.touchStart(box.x + box.side - 4, box.y + box.side - 4);
    await Sleep(150);
    await page.evaluate(() => window.dispatchEvent(new Event('blur')));
    const left = await Value('Rx4');
    await Sleep(600);
    assert.equal(await Value('Rx4'), left, 'the page lost the pointer: the hold ended');
    await page.touchscreen.touchEnd();
  });

  test('a tap on a series chooses it', async () => {
    const label = await page.$$eval('#RG2 label', (labels) => {
      labels[7].scrollIntoView({block: 'center'});
      const r = labels[7].getBoundingClientRect();
      return {x: r.left + r.width / 2, y: r.top + r.height / 2};
    });
    await page.touchscreen.tap(label.x, label.y);
    assert.equal(await page.$eval('#RG2 input:checked', (e) => e.value), '7');
  });
});
