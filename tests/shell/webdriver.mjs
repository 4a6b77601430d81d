// A minimal W3C WebDriver client over fetch. Every call carries a timeout:
// a driver whose browser never connects would otherwise hang forever.

export class WebDriver {
  constructor(baseUrl) {
    this.baseUrl = baseUrl.replace(/\/$/, '');
  }

  async call(method, path, body, timeoutMs = 15000) {
    const response = await fetch(this.baseUrl + path, {
      method,
      headers: body === undefined ? {} : { 'content-type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
      signal: AbortSignal.timeout(timeoutMs),
    });
    const text = await response.text();
    const payload = text ? JSON.parse(text) : {};
    if (!response.ok) {
      const error = new Error(
        `${method} ${path}: ${response.status} ${JSON.stringify(payload.value ?? payload)}`,
      );
      error.status = response.status;
      error.value = payload.value;
      throw error;
    }
    return payload.value;
  }

  async newSession(capabilities, timeoutMs = 30000) {
    const value = await this.call(
      'POST',
      '/session',
      { capabilities: { alwaysMatch: capabilities } },
      timeoutMs,
    );
    return new Session(this, value.sessionId, value.capabilities);
  }
}

export class Session {
  constructor(driver, id, capabilities) {
    this.driver = driver;
    this.id = id;
    this.capabilities = capabilities;
  }

  call(method, path, body, timeoutMs) {
    return this.driver.call(method, `/session/${this.id}${path}`, body, timeoutMs);
  }

  title() {
    return this.call('GET', '/title');
  }

  findElement(css) {
    return this.call('POST', '/element', { using: 'css selector', value: css });
  }

  windowRect() {
    return this.call('GET', '/window/rect');
  }

  executeScript(script, args = []) {
    return this.call('POST', '/execute/sync', { script, args });
  }

  // Runs an async function body in the page; its resolved value comes back,
  // a rejection comes back as { error: message }.
  invoke(body, args = []) {
    const script = `const done = arguments[arguments.length - 1];
      (async (...args) => { ${body} })(...Array.prototype.slice.call(arguments, 0, -1))
        .then((value) => done({ value }), (error) => done({ error: String(error && error.message || error) }));`;
    return this.call('POST', '/execute/async', { script, args });
  }

  closeWindow() {
    return this.call('DELETE', '/window');
  }

  delete() {
    return this.driver.call('DELETE', `/session/${this.id}`);
  }
}

// Polls check() until it returns a truthy value or the time is up.
export async function waitFor(check, { timeoutMs = 15000, intervalMs = 200, what = 'condition' } = {}) {
  const deadline = Date.now() + timeoutMs;
  let lastError;
  while (Date.now() < deadline) {
    try {
      const value = await check();
      if (value) return value;
    } catch (error) {
      lastError = error;
    }
    await new Promise((resolve) => setTimeout(resolve, intervalMs));
  }
  throw new Error(`timed out waiting for ${what}${lastError ? `: ${lastError.message}` : ''}`);
}
