import { jsonRequestOptions, type Reply, serviceRequest } from '../core/api';
import type { OsPlatform } from '../core/platform';

export interface SignInFields {
  username: string;
  password: string;
}

export interface SignedInReply extends Reply {
  access_token?: unknown;
  locale?: unknown;
  username?: unknown;
  admin?: unknown;
  color_schema?: unknown;
}

// Neither request has a token yet; the service enforces every rule about names and passwords.
export const signIn = (user: SignInFields, platform: OsPlatform | null) =>
  serviceRequest<SignedInReply>(
    '/frontend/signin.json',
    jsonRequestOptions('POST', null, { user, platform }),
  );

export const signUp = (user: SignInFields & { password_confirmation: string }, platform: OsPlatform | null) =>
  serviceRequest<SignedInReply>(
    '/frontend/signup.json',
    jsonRequestOptions('POST', null, { user, platform }),
  );
