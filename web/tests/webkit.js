// WebKitGTK, the engine of every browser on the iPad, driven through Debian's
// WebKitWebDriver behind the few calls of puppeteer's that the tests make.
// Its MiniBrowser has no headless mode, so it gets an X server of its own.
'use strict';
const {execFile, spawn} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {promisify} = require('util');
const {WebDriver, Capabilities, By, Key, Button, Origin} = require('selenium-webdriver');
const {Executor, HttpClient} = require('selenium-webdriver/http');
const {DriverService} = require('selenium-webdriver/remote');
const {findFreePort} = require('selenium-webdriver/net/portprober');

const kDriver = process.env.WAVEMIX_WEBKITDRIVER || '/usr/bin/WebKitWebDriver';
const kKeys = {F1: Key.F1, Escape: Key.ESCAPE, Tab: Key.TAB, Shift: Key.SHIFT, Backspace: Key.BACK_SPACE,
               ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN};
const KeyOf = (name) => kKeys[name] || name;

// Xvfb picks a free display number and writes it to file descriptor 3. Its
// screen holds the largest viewport that the tests ask for, a projector's,
// with the window's bar.
function StartDisplay() {
  const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '2048x1536x24', '-nolisten', 'tcp'],
                       {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
  return new Promise((resolve, reject) => {
    let text = '';
    server.stdio[3].on('data', (chunk) => {
      text += chunk;
      if (text.endsWith('\n')) resolve({name: `:${text.trim()}`, Close: () => server.kill()});
    });
    server.on('exit', (code) => reject(new Error(`Xvfb ended with status ${code}`)));
  });
}

// WebKitGTK takes the browser's language from the C library's locale, and
// the machine may have none but C: the locale is compiled for the tests, once.
let locales = null;
const compiled = new Map();
function CompiledLocale(language) {
  const name = `${language.replace('-', '_')}.UTF-8`;
  if (!locales) {
    locales = fs.mkdtempSync(path.join(os.tmpdir(), 'wavemix-locales-'));
    process.on('exit', () => fs.rmSync(locales, {recursive: true, force: true}));
  }
  if (!compiled.has(name)) {
    compiled.set(name, promisify(execFile)('localedef', ['-i', name.split('.')[0], '-c', '-f', 'UTF-8',
                                                         path.join(locales, name)]));
  }
  return compiled.get(name).then(() => ({LOCPATH: locales, LC_ALL: name}));
}

// One window of MiniBrowser. The session drives one window at a time, so each
// call first makes its own the driven one.
class WebKitPage {
  constructor(browser, handle) {
    this.browser = browser;
    this.handle = handle;
    this.keyboard = {
      press: (key) => this.Act((actions) => actions.keyDown(KeyOf(key)).keyUp(KeyOf(key))),
      down: (key) => this.Act((actions) => actions.keyDown(KeyOf(key))),
      up: (key) => this.Act((actions) => actions.keyUp(KeyOf(key))),
      type: (text) => this.Act((actions) => [...text].reduce((all, c) => all.keyDown(c).keyUp(c), actions)),
    };
    // WebDriver takes whole CSS pixels from the viewport's corner.
    this.mouse = {
      move: (x, y) => this.Act((actions) => actions.move({x: Math.round(x), y: Math.round(y),
                                                            origin: Origin.VIEWPORT})),
      down: () => this.Act((actions) => actions.press(Button.LEFT)),
      up: () => this.Act((actions) => actions.release(Button.LEFT)),
    };
  }

  async Driver() {
    await this.browser.Switch(this.handle);
    return this.browser.driver;
  }

  async Act(Add) {
    const driver = await this.Driver();
    await Add(driver.actions()).perform();
  }

  async goto(url) {
    await (await this.Driver()).get(url);
  }

  // The window sized so that its viewport is `width` × `height` CSS pixels.
  // WebDriver sets the window's outer size alone, and neither a device pixel
  // ratio nor touch, which are refused rather than ignored.
  async setViewport({width, height, deviceScaleFactor = 1, hasTouch = false, isMobile = false}) {
    if (deviceScaleFactor !== 1 || hasTouch || isMobile) {
      throw new Error('WebDriver emulates neither a device pixel ratio other than 1 nor touch');
    }
    const driver = await this.Driver();
    const frame = await this.browser.Frame();
    // A window just opened may still take its first size after the driver
    // has set another: set again until the viewport has the size.
    const end = Date.now() + 5000;
    for (;;) {
      await driver.manage().window().setRect({width: width + frame.width, height: height + frame.height});
      const inner = await this.evaluate(() => [innerWidth, innerHeight]);
      if (inner[0] === width && inner[1] === height) return;
      if (Date.now() > end) throw new Error(`the viewport is ${inner.join(' × ')}, not ${width} × ${height}`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }

  async title() {
    return (await this.Driver()).getTitle();
  }

  // The driver waits for a promise that the function returns.
  async evaluate(Script, ...args) {
    return (await this.Driver()).executeScript(`return (${Script}).apply(null, arguments);`, ...args);
  }

  $eval(selector, Script) {
    return this.evaluate(`(selector) => {
      const element = document.querySelector(selector);
      if (!element) throw new Error('no element matches ' + selector);
      return (${Script})(element);
    }`, selector);
  }

  $$eval(selector, Script) {
    return this.evaluate(`(selector) => (${Script})([...document.querySelectorAll(selector)])`, selector);
  }

  focus(selector) {
    return this.$eval(selector, (element) => element.focus());
  }

  async click(selector) {
    await (await (await this.Driver()).findElement(By.css(selector))).click();
  }

  async waitForFunction(Script, {timeout = 30000} = {}) {
    const end = Date.now() + timeout;
    while (!(await this.evaluate(Script))) {
      if (Date.now() > end) throw new Error(`not true after ${timeout} ms: ${Script}`);
      await new Promise((resolve) => setTimeout(resolve, 10));
    }
  }

  async close() {
    await (await this.Driver()).close();
    await this.browser.Switch(this.browser.home);
  }
}

class WebKitBrowser {
  // The first window stays open and empty: a session ends with its last.
  async Start(language, viewport) {
    this.viewport = viewport;
    const locale = await CompiledLocale(language);
    const display = this.display = await StartDisplay();
    const port = await findFreePort();
    this.service = new DriverService(kDriver, {
      loopback: true,
      port,
      args: [`--port=${port}`],
      env: {...process.env, DISPLAY: display.name, ...locale},
    });
    const url = await this.service.start();
    this.driver = WebDriver.createSession(new Executor(new HttpClient(url)), new Capabilities());
    this.home = this.current = await this.driver.getWindowHandle();
  }

  async Switch(handle) {
    if (handle === this.current) return;
    await this.driver.switchTo().window(handle);
    this.current = handle;
  }

  // What the window's frame adds to its viewport, measured once in the
  // driven window: every window of MiniBrowser has the same.
  async Frame() {
    if (!this.frame) {
      const outer = await this.driver.manage().window().getRect();
      const [width, height] = await this.driver.executeScript('return [innerWidth, innerHeight];');
      this.frame = {width: outer.width - width, height: outer.height - height};
    }
    return this.frame;
  }

  // A window of its own for each page, since a tab in the background gets no
  // animation frames, with the other browsers' viewport.
  async newPage() {
    await this.driver.switchTo().newWindow('window');
    this.current = await this.driver.getWindowHandle();
    const page = new WebKitPage(this, this.current);
    await page.setViewport(this.viewport);
    return page;
  }

  // Also what a failed start has started.
  async close() {
    try {
      if (this.driver) await this.driver.quit();
    } finally {
      if (this.service) await this.service.kill();
      if (this.display) this.display.Close();
    }
  }
}

// MiniBrowser in the given browser language, each page's viewport of the given
// size.
async function LaunchWebKit(language, viewport) {
  const browser = new WebKitBrowser();
  try {
    await browser.Start(language, viewport);
  } catch (error) {
    await browser.close().catch(() => {});
    throw error;
  }
  return browser;
}

module.exports = {LaunchWebKit};
