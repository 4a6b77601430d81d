import { httpOrigin } from '../core/host';

// Links name the root host, not the region chosen at sign-in. They follow the client's rule
// for addresses: TLS everywhere except the service's own loopback address, where a local
// stand-in answers plain HTTP only.

export function characterJsonLink(rootHost: string, id: string | number): string {
  return `${httpOrigin(rootHost)}/characters/${encodeURIComponent(String(id))}.json`;
}

export function characterPdfPath(locale: string, id: string | number): string {
  return `/${encodeURIComponent(locale)}/characters/${encodeURIComponent(String(id))}.pdf`;
}

export function characterPdfLink(rootHost: string, locale: string, id: string | number): string {
  return `${httpOrigin(rootHost)}${characterPdfPath(locale, id)}`;
}
