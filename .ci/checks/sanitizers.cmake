# checks: the sanitize workflow passes: the tests under ASan and UBSan, the cases that they defeat skipping
ci_build(workflow WORKFLOW sanitize SKIPS without-memory sanitized)
