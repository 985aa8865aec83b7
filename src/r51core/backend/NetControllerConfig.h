#pragma once

namespace r51core::backend {

// How the gateway batches: at most `maxReqPerBatch` calls in one batch, a flush every
// `sendBatchEvery` ms.
struct NetControllerConfig final {
    int maxReqPerBatch = 25;
    int sendBatchEvery = 200;
};

} // namespace r51core::backend
