import { ErrorBoundary, type JSX, onMount } from 'solid-js';
import { jsonRequestOptions, serviceRequest } from '../core/api';
import { useSession } from '../core/session';
import { useLocalization } from '../i18n/Localization';

export type ReportPayload = Readonly<Record<string, string | number>>;

/** Sends one report of a rendering failure; the reply is of no interest. */
export function reportFailure(token: string | null | undefined, payload: ReportPayload, error: unknown) {
  const message = error instanceof Error ? error.message : String(error);
  void serviceRequest(
    '/frontend/users/monitoring.json',
    jsonRequestOptions('POST', token, { payload: { ...payload, message } }),
  );
}

function FailedBlock(props: { payload: ReportPayload; error: unknown }) {
  const { t } = useLocalization();
  const { state } = useSession();
  onMount(() => reportFailure(state.accessToken, props.payload, props.error));
  return (
    <div class="failed-block" role="alert">
      {t('alerts.error')}
    </div>
  );
}

/** A block that fails to render is replaced by a notice and reported; its neighbours keep working. */
export function BlockBoundary(props: { payload: ReportPayload; children: JSX.Element }) {
  return (
    <ErrorBoundary fallback={(error) => <FailedBlock payload={props.payload} error={error} />}>
      {props.children}
    </ErrorBoundary>
  );
}
