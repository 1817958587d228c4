# checks: the test workflow passes, as the README runs it
ci_workflow(test)
