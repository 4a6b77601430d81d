/*
 * Builds the JavaScript injected into the shell's pages. The page world script defines a frozen
 * window.__TOMEWRIGHT__.invoke. Each call becomes a numbered CustomEvent, and its promise waits in
 * a map until an answer event with the same id arrives. The bridge world script, in the isolated
 * world, forwards each call's message text to the script message handler and sends back the result
 * or error as an answer event. page_world_script optionally splices link interception into the
 * page script.
 */
#include "platform/gtk/bridge_scripts.hpp"

namespace tomewright::platform::gtk {
namespace {

// Calls and answers cross between the two worlds as DOM events carrying JSON
// text: strings pass between worlds as they are, objects would not.
constexpr const char* k_page_world = R"JS((() => {
  'use strict';
  if (Object.prototype.hasOwnProperty.call(window, '__TOMEWRIGHT__')) return;
  const CALL = 'tomewright-bridge-call';
  const ANSWER = 'tomewright-bridge-answer';
  const pending = new Map();
  let nextId = 1;
  const parse = JSON.parse;
  const stringify = JSON.stringify;

  document.addEventListener(ANSWER, (event) => {
    let answer;
    try { answer = parse(event.detail); } catch { return; }
    const waiting = pending.get(answer.id);
    if (!waiting) return;
    pending.delete(answer.id);
    if (answer.ok) {
      try { waiting.resolve(parse(answer.value)); }
      catch { waiting.reject(new Error('the shell answered with malformed JSON')); }
    } else {
      waiting.reject(new Error(String(answer.error)));
    }
  });

  function invoke(command, args) {
    return new Promise((resolve, reject) => {
      if (typeof command !== 'string') throw new TypeError('invoke: the command must be a string');
      const none = args === undefined || args === null;
      if (!none && (typeof args !== 'object' || Array.isArray(args))) {
        throw new TypeError('invoke: the arguments must be an object');
      }
      const id = nextId++;
      const message = stringify({ command, args: none ? {} : args });
      pending.set(id, { resolve, reject });
      document.dispatchEvent(new CustomEvent(CALL, { detail: stringify({ id, message }) }));
    });
  }

  Object.defineProperty(window, '__TOMEWRIGHT__', {
    value: Object.freeze({ invoke }),
    writable: false, configurable: false, enumerable: false,
  });
  /*INTERCEPT*/
})();
)JS";

// A primary click without Meta or Alt, on a link that opens in a new context
// or is clicked with Ctrl or Shift, to another origin with an allowed scheme,
// goes to the system's default handler instead of the web view.
constexpr const char* k_intercept_links = R"JS(
  const OUTSIDE_SCHEMES = ['http:', 'https:', 'mailto:', 'tel:'];
  window.addEventListener('click', (event) => {
    if (event.button !== 0 || event.metaKey || event.altKey) return;
    const path = typeof event.composedPath === 'function' ? event.composedPath() : [event.target];
    const link = path.find((node) => (node instanceof HTMLAnchorElement || node instanceof HTMLAreaElement)
      && node.hasAttribute('href'));
    if (!link || !link.href) return;
    if (link.target !== '_blank' && !event.ctrlKey && !event.shiftKey) return;
    let address;
    try { address = new URL(link.href, document.baseURI); } catch { return; }
    if (!OUTSIDE_SCHEMES.includes(address.protocol)) return;
    if (address.origin !== 'null' && address.origin === window.location.origin) return;
    event.preventDefault();
    invoke('opener:open_url', { url: address.href })
      .catch((error) => console.error('Opening ' + address.href + ' failed:', error.message));
  });
)JS";

// Does nothing where the handler is missing. A call whose detail is not JSON, or lacks a string
// message, is dropped without an answer, so its promise in the page stays pending. The value is
// passed through String() and parsed again by the page.
constexpr const char* k_bridge_world_source = R"JS((() => {
  'use strict';
  const handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.tomewright;
  if (!handler) return;
  const send = (id, answer) => document.dispatchEvent(new CustomEvent('tomewright-bridge-answer', {
    detail: JSON.stringify(Object.assign({ id }, answer)),
  }));
  document.addEventListener('tomewright-bridge-call', (event) => {
    let call;
    try { call = JSON.parse(event.detail); } catch { return; }
    if (typeof call !== 'object' || call === null || typeof call.message !== 'string') return;
    handler.postMessage(call.message).then(
      (value) => send(call.id, { ok: true, value: String(value) }),
      (error) => send(call.id, { ok: false, error: error && error.message !== undefined ? error.message : String(error) }));
  });
})();
)JS";

}  // namespace

// The page script installs invoke once per window; a second run sees __TOMEWRIGHT__ and returns.
// invoke rejects a non-string command or array args because the throw happens inside the Promise
// executor. undefined or null args become {}. JSON.parse and JSON.stringify are captured at load,
// so later changes to JSON do not reach them.
std::string page_world_script(bool intercept_link_clicks) {
    std::string script = k_page_world;
    const std::string marker = "/*INTERCEPT*/";
    // The marker appears in k_page_world and is replaced by the interception code, or by nothing
    // when intercept_link_clicks is false. Placed inside the page script's function, that code
    // calls invoke directly. It sends a prevented click as opener:open_url and logs any failure to
    // the console.
    script.replace(script.find(marker), marker.size(), intercept_link_clicks ? k_intercept_links : "");
    return script;
}

// Returns a fresh copy of the isolated-world source on each call.
std::string bridge_world_script() { return k_bridge_world_source; }

}  // namespace tomewright::platform::gtk
